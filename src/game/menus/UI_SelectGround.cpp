/*
 * Lets the player pick a court and a match length, then writes both where the match can read them
 * and starts loading. The court is held in groundNumber as a tournament number, while the length
 * lives in the static GameRule::quickPlayerSetNumber. The click handlers change one of these and
 * then refresh the matching row of highlights. Back and Store leave through the UI_QuickPlay that
 * owns the panel.
 */
#include "game/menus/UI_SelectGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_GameLoading.h"
#include "game/menus/UI_QuickPlay.h"

namespace game {

void UI_SelectGround::Awake() {
    groundNumber = 0;
    SetChoosed();
}

// The length is static and can be older than this panel, so the highlight is matched to it
// whenever the panel is enabled.
void UI_SelectGround::OnEnable() { ShowGames(); }

// Starts from the first court and a single game, whatever was picked before.
void UI_SelectGround::Show() {
    groundNumber = 0;
    SetChoosed();
    gameObject().SetActiveRecursively(true);
    SetGames(1);
}

void UI_SelectGround::hide() { gameObject().SetActiveRecursively(false); }

// Turns the tournament number into a highlight index: 3 is found at index 1, so only the second
// highlight stays on. A number outside kCourtTournaments matches nothing and leaves the highlights
// as they were.
void UI_SelectGround::SetChoosed() {
    for (size_t i = 0; i < kCourtTournaments.size(); ++i) {
        if (groundNumber != kCourtTournaments[i]) continue;
        for (size_t j = 0; j < objectChoose.size(); ++j)
            if (objectChoose[j]) objectChoose[j]->SetActiveRecursively(i == j);
    }
}

void UI_SelectGround::SetGames(int games) {
    GameRule::quickPlayerSetNumber = games;
    ShowGames();
}

// Compares game counts, not indices: a count of 5 lights the third highlight. A count outside
// kGames would light none.
void UI_SelectGround::ShowGames() {
    for (size_t j = 0; j < gamesChoose.size(); ++j)
        if (gamesChoose[j]) gamesChoose[j]->SetActiveRecursively(kGames[j] == GameRule::quickPlayerSetNumber);
}

void UI_SelectGround::OnClick_Ground1() {
    groundNumber = kCourtTournaments[0];
    SetChoosed();
}
void UI_SelectGround::OnClick_Ground2() {
    groundNumber = kCourtTournaments[1];
    SetChoosed();
}
void UI_SelectGround::OnClick_Ground3() {
    groundNumber = kCourtTournaments[2];
    SetChoosed();
}
void UI_SelectGround::OnClick_Game1() { SetGames(kGames[0]); }
void UI_SelectGround::OnClick_Game2() { SetGames(kGames[1]); }
void UI_SelectGround::OnClick_Game3() { SetGames(kGames[2]); }

// The court is stored as a tournament number, so the third court saves 7, not 2.
void UI_SelectGround::SaveParameter() { GameData::saveWorldTourMode(groundNumber); }

// The mode, the equipment bonus and the court are settled before the scene load is requested; the
// length needs no step here, since SetGames has already stored it. The loading screen goes up
// before the unload and the load, so it covers both.
void UI_SelectGround::OnClick_Play() {
    GameRule::SaveGameMode(GameRule::QUICK_PLAYER);
    MenuLinks::ApplyEquipmentBonus();
    SaveParameter();
    hide();
    if (UI_Control::instance && UI_Control::instance->uiGameLoading) UI_Control::instance->uiGameLoading->Show();
    eng::Resources::UnloadUnusedAssets();
    // The same scene constant is passed for all three courts; the choice itself travels in the
    // saved tournament number.
    GameControl::LoadCurrentApplication(GameControl::hardcourt);
}

void UI_SelectGround::OnClick_Back() {
    if (uiQuickPlay) uiQuickPlay->Hide();
}

// Uses Hide2 and not Hide, because Hide would also open a picker underneath the store.
void UI_SelectGround::OnClick_Store() {
    if (uiQuickPlay) uiQuickPlay->Hide2();
    MenuLinks::OpenStore(MenuLinks::QUICKPLAY_SELECT_GROUND);
}

UI_SelectGround* UI_SelectGround::Build(eng::GameObject* parent, UI_QuickPlay* quickPlay) {
    eng::GameObject* panel = MenuLook::Group(parent, "SelectGround");
    auto* ground = panel->AddComponent<UI_SelectGround>();
    ground->uiQuickPlay = quickPlay;
    // Its bottom edge stays above Back, Store and Play, which sit below it.
    MenuLook::Panel(panel, "Panel", {0.f, 37.5f}, {700.f, 325.f});
    MenuLook::Label(panel, "Title", "Court", {0.f, 165.f}, {400.f, 40.f}, 30.f);
    const char* courts[3] = {"Hard", "Clay", "Grass"};
    const glm::vec4 colours[3] = {{0.2f, 0.42f, 0.75f, 1.f}, {0.78f, 0.4f, 0.24f, 1.f}, {0.3f, 0.6f, 0.28f, 1.f}};
    // Names, colours, handlers and highlights are matched by index, in the order of
    // kCourtTournaments; reordering one of them means reordering all.
    void (UI_SelectGround::*courtClicks[3])() = {&UI_SelectGround::OnClick_Ground1, &UI_SelectGround::OnClick_Ground2,
                                                 &UI_SelectGround::OnClick_Ground3};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{-220.f + i * 220.f, 90.f};
        // The highlight is 200 by 96 behind a button of 184 by 80, which leaves a rim of 8 units
        // on each side.
        ground->objectChoose[i] =
            &MenuLook::Panel(panel, std::string("Choose") + courts[i], at, {200.f, 96.f}, MenuLook::kHighlight)
                 ->gameObject();
        // Copied so that the callback holds the member pointer by value; the array and the loop
        // index are gone by the time a press arrives.
        auto click = courtClicks[i];
        MenuLook::Button(
            panel, courts[i], courts[i], at, {184.f, 80.f}, [ground, click] { (ground->*click)(); }, colours[i]);
    }
    MenuLook::Label(panel, "Length", "Games", {0.f, 10.f}, {400.f, 40.f}, 30.f);
    const char* games[3] = {"1 Game", "3 Games", "5 Games"};
    void (UI_SelectGround::*gameClicks[3])() = {&UI_SelectGround::OnClick_Game1, &UI_SelectGround::OnClick_Game2,
                                                &UI_SelectGround::OnClick_Game3};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{-220.f + i * 220.f, -60.f};
        ground->gamesChoose[i] = &MenuLook::Panel(panel, std::string("ChooseGames") + std::to_string(kGames[i]), at,
                                                  {200.f, 76.f}, MenuLook::kHighlight)
                                      ->gameObject();
        auto click = gameClicks[i];
        MenuLook::Button(
            panel, std::string("Games") + std::to_string(kGames[i]), games[i], at, {184.f, 60.f},
            [ground, click] { (ground->*click)(); }, MenuLook::kPanelLight);
    }
    MenuLook::Button(
        panel, "Back", "Back", {-270.f, -195.f}, {180.f, 58.f}, [ground] { ground->OnClick_Back(); },
        MenuLook::kPanelLight);
    MenuLook::Button(
        panel, "Store", "Store", {0.f, -195.f}, {180.f, 58.f}, [ground] { ground->OnClick_Store(); },
        MenuLook::kPanelLight);
    MenuLook::Button(panel, "Play", "Play", {270.f, -195.f}, {180.f, 58.f}, [ground] { ground->OnClick_Play(); });
    return ground;
}

}  // namespace game
