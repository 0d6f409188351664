/*
 * Hands the resource system a builder for the prefab named by MoreGames::kPrefab, which assembles
 * the other-games component, the quit dialog and the promotional page under one root. Button
 * presses flow back through lambdas: the quit dialog's go to QuitGameNormal, the page's close
 * button to MoreGames, and its open button to UISdkInterstitial, which asks MoreGames to open the
 * game on show. The order in BuildMoreGames matters, because the components read their fields when
 * they wake.
 */
#include "game/services/HostBridgeContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/menus/MenuLook.h"
#include "game/services/MoreGames.h"
#include "game/services/QuitGameNormal.h"
#include "game/services/UISdkInterstitial.h"
#include "engine/ui/UiText.h"

namespace game {
namespace {

// The maker's other games, three lines each: title, store package, description.
constexpr const char* kCatalogue =
    "Baseline Golf\ncom.baselinesports.golf\nPutt your way round eighteen sunny holes.\n"
    "Baseline Bowling\ncom.baselinesports.bowling\nTen pins, one perfect swing.\n"
    "Baseline Sailing\ncom.baselinesports.sailing\nRace the wind around the buoys.\n";

constexpr int kDialogLayer = 900;  // over every menu and match screen

// The callbacks hold quit by reference. That component sits on root, the parent of this canvas, so
// it has to stay there as long as the buttons can be pressed.
eng::GameObject* BuildQuitDialog(eng::GameObject& root, QuitGameNormal& quit) {
    eng::GameObject* canvasObject = eng::GameObject::Create("QuitGameCanvas", &root);
    canvasObject->AddComponent<eng::UiCanvas>()->sortingOrder = kDialogLayer;
    MenuLook::Picture(canvasObject, "Dim", {0.f, 0.f}, {2000.f, 2000.f}, nullptr, MenuLook::kDim);
    MenuLook::Panel(canvasObject, "Panel", {0.f, 0.f}, {520.f, 300.f});
    MenuLook::Label(canvasObject, "Title", "Leaving so soon?", {0.f, 90.f}, {480.f, 50.f}, 34.f);
    MenuLook::Button(canvasObject, "Rate", "Rate us", {-120.f, 10.f}, {210.f, 64.f}, [&quit] { quit.RateApp(); });
    MenuLook::Button(canvasObject, "MoreGames", "More games", {120.f, 10.f}, {210.f, 64.f},
                     [&quit] { quit.MoreGame(); });
    MenuLook::Button(canvasObject, "Quit", "Quit", {-120.f, -80.f}, {210.f, 64.f}, [&quit] { quit.QuitGame(); });
    MenuLook::Button(canvasObject, "Cancel", "Play on", {120.f, -80.f}, {210.f, 64.f}, [&quit] { quit.UnShowUI(); },
                     MenuLook::kPanelLight);
    return canvasObject;
}

// The promotional page: three pictures side by side on a strip, the current
// game's title and review count, dots, and open and close buttons.
eng::GameObject* BuildPromotion(eng::GameObject& root, MoreGames& more) {
    eng::GameObject* page = eng::GameObject::Create("PopAd", &root);
    // One layer below the quit dialog, so the dialog covers this page when both are open.
    page->AddComponent<eng::UiCanvas>()->sortingOrder = kDialogLayer - 1;
    MenuLook::Panel(page, "Panel", {0.f, 0.f}, {640.f, 400.f});
    eng::GameObject* window = MenuLook::Group(page, "Window", {0.f, 40.f});
    auto* promo = page->AddComponent<UISdkInterstitial>();
    // UISdkInterstitial moves this strip by its x alone. At the starting offset 892, picture 0,
    // placed at -892 inside the strip, lands on the window's centre. At offset 0 picture 1 is
    // centred, and at -892 picture 2, so the 892 spacing and kStart must change together.
    promo->content = MenuLook::Group(window, "Strip", {UISdkInterstitial::kStart, 0.f});
    const glm::vec4 tints[3] = {{0.2f, 0.55f, 0.35f, 1.f}, {0.25f, 0.4f, 0.7f, 1.f}, {0.6f, 0.35f, 0.5f, 1.f}};
    for (int i = 0; i < 3; ++i)
        MenuLook::Panel(promo->content, "Picture" + std::to_string(i), {-UISdkInterstitial::kStart + 892.f * i, 0.f},
                        {560.f, 220.f}, tints[i]);
    promo->pop_name = MenuLook::Label(page, "Title", "", {0.f, -110.f}, {560.f, 40.f}, 28.f);
    promo->pop_pinglun = MenuLook::Label(page, "Reviews", "", {0.f, -145.f}, {560.f, 30.f}, 20.f);
    for (int i = 0; i < 3; ++i)
        promo->dots[static_cast<size_t>(i)] =
            MenuLook::Panel(page, "Dot" + std::to_string(i + 1), {-30.f + 30.f * i, -75.f}, {16.f, 16.f}, glm::vec4(1.f));
    MenuLook::Button(page, "Open", "Get it", {-110.f, -185.f}, {180.f, 50.f}, [promo] { promo->OpenBigURL(); });
    MenuLook::Button(page, "Close", "Close", {110.f, -185.f}, {180.f, 50.f}, [&more] { more.ClosePopAd(); },
                     MenuLook::kPanelLight);
    return page;
}

// Built inactive, so the components wake with their fields set.
void BuildMoreGames(eng::GameObject& root) {
    root.name = "MoreGames";
    root.SetActive(false);
    auto* more = root.AddComponent<MoreGames>();
    // MoreGames::Awake parses this text, so it must be set before the root is switched on.
    more->gameInfo = kCatalogue;
    auto* quit = root.AddComponent<QuitGameNormal>();
    quit->quitgameObj = BuildQuitDialog(root, *quit);
    // Hidden here because MoreGames::Start hides just the pages in its own fields, and its
    // quitGameObj is not set in this builder.
    quit->quitgameObj->SetActiveRecursively(false);
    // The page is left switched on; MoreGames::Start hides it through popAdObj. With moreGameObj
    // left null, OpenMoreGames goes to the store page instead of a list.
    more->popAdObj = BuildPromotion(root, *more);
    root.SetActive(true);
}

}  // namespace

void HostBridgeContent::Register() { eng::Resources::RegisterPrefab(std::string(MoreGames::kPrefab), BuildMoreGames); }

}  // namespace game
