/*
 * Registers the menu scene and builds its whole object tree in code. Register stores Build as the
 * scene's builder and fills the hooks through which the match reaches the menus. Build then
 * creates one inactive root, hangs the screens under it, links them to each other by raw pointers
 * and activates the root last. The links go both ways between many screens, so they are set only
 * after the components they point to exist.
 */
#include "game/menus/MenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/match/MatchHooks.h"
#include "game/menus/CoinRotate.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_Background.h"
#include "game/menus/UI_CancelWorldTour.h"
#include "game/menus/UI_ChoosePlayer.h"
#include "game/menus/UI_ChooseSet.h"
#include "game/menus/UI_Choose_Player_Creator.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_GameLoading.h"
#include "game/menus/UI_Loading.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_QuickPlay.h"
#include "game/menus/UI_Ranking.h"
#include "game/menus/UI_SelectPlayer.h"
#include "game/menus/UI_Select_Player_Creator.h"
#include "game/menus/UI_ServeReady.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/menus/UI_Setting.h"
#include "game/menus/UI_TourInfo.h"
#include "game/menus/UI_WorldTour.h"

namespace game {
namespace {

UI_Background* BuildBackground(eng::GameObject* root) {
    eng::GameObject* o = MenuLook::Group(root, "Background");
    auto* background = o->AddComponent<UI_Background>();
    // A sky that darkens upwards, in narrow bands that read as a gradient.
    constexpr int kBands = 16;
    // Extra height, in reference units, added above the top band and below the court.
    constexpr float kOverhang = 400.f;
    const glm::vec4 low{0.13f, 0.38f, 0.64f, 1.f}, high{0.03f, 0.08f, 0.2f, 1.f};
    for (int i = 0; i < kBands; ++i) {
        // Runs from 0 at the lowest band to 1 at the highest, so the end bands have exactly the
        // colours `low` and `high`.
        const float f = static_cast<float>(i) / (kBands - 1);
        // The top band reaches up past the reference box, for screens taller than 5:3.
        const float reach = i == kBands - 1 ? kOverhang : 0.f;
        // Half the reach is added to the centre so that the band grows upwards only. The top band
        // has centre 225 + 200 = 425 and height 431, so it spans 209.5 to 640.5; without the reach
        // it would span 209.5 to 240.5.
        auto* band = MenuLook::Group(o, "Band" + std::to_string(i), {0.f, -225.f + i * 30.f + reach * 0.5f})
                         ->AddComponent<eng::UiImage>();
        // Bands are 30 apart but 31 high, so neighbours overlap by one unit and leave no gap.
        band->size = {2000.f, 31.f + reach};
        band->color = low + (high - low) * f;
        band->raycastTarget = false;
    }
    // The centre drops by half the overhang while the height grows by all of it, so the court's
    // top edge stays at -190 and the extra goes below: it spans -640 to -190.
    auto* court = MenuLook::Group(o, "Court", {0.f, -215.f - kOverhang * 0.5f})->AddComponent<eng::UiImage>();
    court->size = {2000.f, 50.f + kOverhang};
    court->color = {0.2f, 0.5f, 0.3f, 1.f};
    // Like the bands, the court is scenery and must not catch touches meant for widgets.
    court->raycastTarget = false;
    return background;
}

// The component and its touch-blocking image share one object, with the panel and text as
// children, so switching that object off hides the overlay and frees the touches together.
UI_GameLoading* BuildLoadingOverlay(eng::GameObject* root) {
    eng::GameObject* o = MenuLook::Group(root, "GameLoading");
    auto* overlay = o->AddComponent<UI_GameLoading>();
    auto* mask = o->AddComponent<eng::UiImage>();  // takes every touch while a screen is being built
    mask->size = {2000.f, 2000.f};
    mask->color = MenuLook::kDim;
    MenuLook::Panel(o, "Panel", {0.f, 0.f}, {300.f, 84.f});
    MenuLook::Label(o, "Text", "Loading...", {0.f, 0.f}, {280.f, 80.f}, 30.f);
    return overlay;
}

}  // namespace

void MenuScene::Register() {
    eng::World::Instance().RegisterScene(kName, &MenuScene::Build);
    UI_Loading::RegisterScene();
    // Build creates only the creator component for this screen; the screen itself comes from this
    // factory, under the creator's path.
    eng::Resources::RegisterPrefab(UI_Choose_Player_Creator::kPath, &UI_ChoosePlayer::BuildPrefab);
    MatchHooks& hooks = MatchHooks::Get();
    // Only records the scene number in UI_Loading; the hook itself loads nothing.
    hooks.setLoadScene = [](int scene) { UI_Loading::currentLoadScene = scene; };
    hooks.drawEntry = &UI_TourInfo::DrawEntry;
}

void MenuScene::Build() {
    // Everything is wired while the root is inactive, so the screens wake with their references set.
    eng::GameObject* root = eng::GameObject::Create("UI_Control");
    root->SetActive(false);
    root->AddComponent<eng::UiCanvas>();
    auto* ctrl = root->AddComponent<UI_Control>();
    UI_Background* background = BuildBackground(root);

    UI_MainMenu* mainMenu = UI_MainMenu::Build(root);
    UI_QuickPlay* quickPlay = UI_QuickPlay::Build(root);
    // The creator sits on its own holder, and the screen it works with is built as that holder's
    // child.
    auto* selectCreator = MenuLook::Group(root, "SelectPlayerCreator")->AddComponent<UI_Select_Player_Creator>();
    UI_SelectPlayer* selectPlayer = UI_SelectPlayer::Build(&selectCreator->gameObject());
    auto* chooseCreator = MenuLook::Group(root, "ChoosePlayerCreator")->AddComponent<UI_Choose_Player_Creator>();
    auto* worldTour = MenuLook::Group(root, "WorldTour")->AddComponent<UI_WorldTour>();
    auto* setCreator = MenuLook::Group(root, "SetCreator")->AddComponent<UI_Set_Creator>();
    // The returned screen is not kept: no link below needs it, and it hangs under setCreator's
    // object.
    UI_ChooseSet::Build(&setCreator->gameObject());
    UI_Ranking* ranking = UI_Ranking::Build(root);
    // Has to precede UI_ServeReady::Build, which takes tourInfo as an argument.
    UI_TourInfo* tourInfo = UI_TourInfo::Build(&worldTour->gameObject());
    UI_ServeReady* serveReady = UI_ServeReady::Build(root, tourInfo);
    UI_Setting* setting = UI_Setting::Build(root);
    UI_CancelWorldTour* cancelTour = UI_CancelWorldTour::Build(root);
    UI_GameLoading* loading = BuildLoadingOverlay(root);

    // Plain pointer assignments, with no ownership implied. A new screen needs its links added
    // here, before the root is activated.
    ctrl->uiMainMenu = mainMenu;
    ctrl->uiServeReady = serveReady;
    ctrl->uiQuickPlay = quickPlay;
    ctrl->uiWorldTour = worldTour;
    ctrl->uiSetting = setting;
    ctrl->uiGameLoading = loading;
    ctrl->uiBackground = background;
    mainMenu->uiCtrl = ctrl;
    mainMenu->uiBackground = background;
    quickPlay->uiSelectPlayer = selectCreator;
    quickPlay->uiChoosePlayer = chooseCreator;
    quickPlay->uiBackground = background;
    quickPlay->uiCtrl = ctrl;
    selectCreator->uiGameLoading = loading;
    selectCreator->player = selectPlayer;
    selectCreator->uiQuickPlay = quickPlay;
    chooseCreator->uiGameLoading = loading;
    chooseCreator->uiWorldTour = worldTour;
    chooseCreator->uiSelectPlayer = selectCreator;
    worldTour->uiChoosePlayer = chooseCreator;
    worldTour->uiChooseSet = setCreator;
    worldTour->uiTourInfo = tourInfo;
    worldTour->uiBackground = background;
    tourInfo->uiWorldTour = worldTour;
    setCreator->uiGameLoading = loading;
    setCreator->uiWorldTour = worldTour;
    setCreator->uiRanking = ranking;
    ranking->uiChooseSet = setCreator;
    serveReady->uiCancelWorldTour = cancelTour;
    cancelTour->uiServe = serveReady;
    cancelTour->uiTourInfo = tourInfo;
    setting->uiCtrl = ctrl;
    worldTour->uiCtrl = ctrl;
    serveReady->uiCtrl = ctrl;
    // coinRotate belongs to the serve screen and may be null, so it is checked before it gets the
    // controller.
    if (serveReady->coinRotate) serveReady->coinRotate->uiCtrl = ctrl;
    tourInfo->uiCtrl = ctrl;
    cancelTour->uiWorldTour = worldTour;
    // The creators take the background's game object, whereas uiBackground fields elsewhere take
    // its component.
    eng::GameObject* backdrop = background ? &background->gameObject() : nullptr;
    selectCreator->objectBackground = chooseCreator->objectBackground = setCreator->objectBackground = backdrop;
    root->SetActive(true);
}

}  // namespace game
