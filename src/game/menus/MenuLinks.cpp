/*
 * Forwards each menu call to the function stored in one shared MenuLinks, if there is one. The two
 * screen openers log a warning when their entry is empty; the ad and bonus calls then do nothing,
 * and PortraitPath returns an empty string.
 */
#include "game/menus/MenuLinks.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace game {

MenuLinks& MenuLinks::Get() {
    // Created on the first call, so entries can be filled even during static initialization, in
    // any order.
    static MenuLinks links;
    return links;
}

void MenuLinks::OpenStore(int storeCall) {
    if (Get().openStore)
        Get().openStore(storeCall);
    else
        eng::Log::Warning("no store screen to open");
}

void MenuLinks::OpenBuyCoin(int buyCoinCall) {
    if (Get().openBuyCoin)
        Get().openBuyCoin(buyCoinCall);
    else
        eng::Log::Warning("no coin-pack screen to open");
}

void MenuLinks::ShowInterstitial() {
    if (Get().showInterstitial) Get().showInterstitial();
}

void MenuLinks::ApplyEquipmentBonus() {
    if (Get().applyEquipmentBonus) Get().applyEquipmentBonus();
}

std::string MenuLinks::PortraitPath(bool boy, int character) {
    return Get().portraitPath ? Get().portraitPath(boy, character) : std::string();
}

// Empties every entry, so the owners must fill them again before the links work.
void MenuLinks::ResetStatics() { Get() = MenuLinks{}; }

static const bool kRegistered = eng::RegisterStaticReset(&MenuLinks::ResetStatics);

}  // namespace game
