/*
 * Runs the store screen, where a tab picks the category the tile list shows and the balance text
 * follows the coins. Show keeps the coin dialog before it opens the first tab, because ShowTab
 * passes it on to the list. The "addCoins" message refreshes the balance at once, while a raised
 * coinChange flag waits for the next Update.
 */
#include "game/store/UI_Store.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/services/VeltoSdk.h"
#include "game/store/Camera_model.h"
#include "game/store/CoinBalance.h"
#include "game/store/ForBuyGoodWindow.h"
#include "game/store/StoreGoods.h"
#include "game/store/StoreItemList.h"
#include "game/store/UI_Store_Creator.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&UI_Store::ResetStatics);
// The comma expression calls Watch for its effect and leaves true as the value of the constant.
const bool kWatched = (CoinBalance::Watch(CoinBalance::Store, &UI_Store::coinChange), true);
}  // namespace

bool UI_Store::coinChange = false;

void UI_Store::ResetStatics() {
    coinChange = false;
    (void)kWatched;
}

void UI_Store::Awake() {
    MonoInstance<UI_Store>::Awake();
    OnMessage("addCoins", [this](std::string_view) { addCoins(); });
}

void UI_Store::Show(UI_BuyCoin_Creator* dialog) {
    uiBUY = dialog;
    gameObject().SetActive(true);
    if (cameraModel) cameraModel->Show();
    // Racket tab first, its highlight with it.
    if (tabs[0]) tabs[0]->SetIsOn(true, false);
    OnClick_Racket(true);
    addCoins();
    if (forBuyGoodWindow) forBuyGoodWindow->Hide();
}

void UI_Store::Hide() {
    // With a creator the screen is destroyed and the calling menu returns; without one this object
    // is only switched off.
    if (creator) creator->hide();
    else gameObject().SetActive(false);
}

void UI_Store::ShowTab(int part) {
    // Lights one highlight and darkens the rest: part 2 leaves only selectArr[2], the cap, on.
    for (size_t i = 0; i < selectArr.size(); ++i)
        if (selectArr[i]) selectArr[i]->SetActive(static_cast<int>(i) == part);
    if (storeItemList) storeItemList->Show(part, uiBUY);
}

// A tab that turns off leaves the work to the one turning on.
void UI_Store::OnClick_Racket(bool isOn) {
    if (isOn) ShowTab(StoreGoods::RACKET);
}
void UI_Store::OnClick_Cloth(bool isOn) {
    if (isOn) ShowTab(StoreGoods::CLOTHES);
}
void UI_Store::OnClick_Cap(bool isOn) {
    if (isOn) ShowTab(StoreGoods::CAP);
}
void UI_Store::OnClick_Scarf(bool isOn) {
    if (isOn) ShowTab(StoreGoods::SCARF);
}

// The handler is a static function, so the reward does not depend on this screen still existing
// when the video ends.
void UI_Store::OnClickVedio() { VeltoSdk::ShowVideoAd(&UI_Store::OnVideoWatched); }

void UI_Store::OnVideoWatched() {
    CoinBalance::Add(GETCOIN_VEDIO);
    CoinBalance::Notify(CoinBalance::Store);
}

void UI_Store::addCoins() {
    if (guiTextSumCoin) guiTextSumCoin->text = GameRule::GetCoinString(GameData::readPlayerSumCoin());
}

void UI_Store::Update() {
    // Built once, as "+300". The comparison avoids assigning the text again on each frame.
    static const std::string kVideoText = std::string(1, '+').append(std::to_string(GETCOIN_VEDIO));
    if (vedioGetCoin && vedioGetCoin->text != kVideoText) vedioGetCoin->text = kVideoText;
    if (coinChange) {
        addCoins();
        coinChange = false;
    }
}

}  // namespace game
