/*
 * Start reads currentLoadScene and asks the World for the matching scene, so a caller sets that
 * static before it loads this one. A pause arriving meanwhile writes the tournament record if one
 * is being played and flushes the saved data. RegisterScene supplies the builder that makes the
 * picture and attaches the loader.
 */
#include "game/menus/UI_Loading.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/menus/MenuLook.h"
#include "game/menus/TourRecord.h"
#include "game/menus/UIMain.h"

namespace game {

int UI_Loading::currentLoadScene = UI_Loading::mainMenu;

void UI_Loading::Start() {
    gameObject().SetActiveRecursively(true);
    eng::World& world = eng::World::Instance();
    if (currentLoadScene == mainMenu) {
        world.LoadScene("main_start_UI");
    } else if (currentLoadScene == hardcourt) {
        // The mode is saved before LoadScene, so it is already in place when the match scene is
        // built.
        if (!GameData::readHasTranning()) GameRule::SaveGameMode(GameRule::TRANNING);
        GameState::SetGameState(GameState::GAME_START);
        world.LoadScene("hardcourt");
    }
}

// The record is set before the flush, so that the flush carries it.
void UI_Loading::OnApplicationPause(bool) {
    // The pause flag is ignored, so the same saving happens for either value. Training counts too
    // when lastGameMode is WT_1000 or GRAND_SLIM.
    const auto tournament = [](int mode) { return mode == GameRule::WT_1000 || mode == GameRule::GRAND_SLIM; };
    if (tournament(GameRule::currentGameMode) ||
        (GameRule::currentGameMode == GameRule::TRANNING && tournament(GameRule::lastGameMode)))
        SaveCurrentMatchInfo();
    GameData::Save();
}

void UI_Loading::SaveCurrentMatchInfo() {
    const int n = GameData::readWorldTourMode();
    const int state = GameData::readWorldTourSaveState(n);
    // State 1 leaves the record untouched; -1 is first turned into 0, and any other state goes
    // straight to the write.
    if (state == 1) return;
    if (state == -1) GameData::saveWorldTourSaveState(n, 0);
    TourRecord::Write(n);
}

void UI_Loading::RegisterScene() {
    eng::World::Instance().RegisterScene(kSceneName, [] {
        eng::GameObject* root = eng::GameObject::Create("UI_Loading");
        // The root stays inactive until the picture and the loader are complete, then is switched
        // on as a whole.
        root->SetActive(false);
        root->AddComponent<eng::UiCanvas>();
        eng::GameObject* picture = MenuLook::Group(root, "LoadingPicture");
        auto* back = picture->AddComponent<eng::UiImage>();
        back->size = {2000.f, 2000.f};
        back->color = {0.05f, 0.09f, 0.17f, 1.f};
        MenuLook::Panel(picture, "Panel", {0.f, 0.f}, {320.f, 90.f});
        MenuLook::Label(picture, "Text", "Loading...", {0.f, 0.f}, {300.f, 80.f}, 32.f);
        // A streak that sweeps in under the panel and fades while the next scene
        // loads; nothing runs here meanwhile, and every scene sets its own time scale.
        eng::GameObject* sweep = MenuLook::Group(picture, "Sweep", {0.f, -60.f});
        eng::UiImage* streak = MenuLook::Panel(sweep, "Image", {-260.f, 0.f}, {220.f, 8.f}, MenuLook::kAccent);
        streak->raycastTarget = false;
        sweep->AddComponent<UIMain>();
        root->AddComponent<UI_Loading>();
        root->SetActive(true);
    });
}

void UI_Loading::ResetStatics() { currentLoadScene = mainMenu; }

static const bool kRegistered = eng::RegisterStaticReset(&UI_Loading::ResetStatics);

}  // namespace game
