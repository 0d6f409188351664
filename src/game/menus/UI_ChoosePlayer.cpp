/*
 * Lets the user pick a gender and a player, saves both and opens the screen that fits the caller.
 * Show notes who called and which screens may follow, and the gender buttons switch the list. Next
 * saves and moves on; Back returns to the main menu and saves nothing. Both ways out go through
 * Hide.
 */
#include "game/menus/UI_ChoosePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChoosePlayerList.h"
#include "game/menus/UI_Choose_Player_Creator.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Select_Player_Creator.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/menus/UI_WorldTour.h"

namespace game {

bool UI_ChoosePlayer::showMale = true;

void UI_ChoosePlayer::Show(WhichCall currentCall, UI_WorldTour* worldTour, UI_Select_Player_Creator* selectPlayer) {
    uiWorldTour = worldTour;
    uiSelectPlayer = selectPlayer;
    // Each opening starts on the men, whatever was shown last time.
    showMale = true;
    whichCall = currentCall;
    gameObject().SetActiveRecursively(true);
    if (uiChoosePlayerList) uiChoosePlayerList->Show();
}

void UI_ChoosePlayer::OnClick_Male() {
    showMale = true;
    if (uiChoosePlayerList) uiChoosePlayerList->ShowMale();
}

void UI_ChoosePlayer::OnClick_Female() {
    showMale = false;
    if (uiChoosePlayerList) uiChoosePlayerList->ShowFemale();
}

void UI_ChoosePlayer::OnClick_Next() {
    // Stored as 1 or -1, the same form as the setting switches. It is saved before the next screen
    // opens, because SelectPlayerItemList::Show reads the gender and the player back.
    GameData::saveIsBoyPlaying(showMale ? 1 : -1);
    GameData::saveHasChoosePlayer(1);
    const int k = UI_ChoosePlayerList::choosePlayerNumber;
    // The list's number is a place in its order, and AI_rand turns it into the identity to save. A
    // number outside the cards leaves the saved player as it was.
    if (k >= 0 && k < UI_ChoosePlayerList::kCards) GameData::saveChooseWhichPlayer(UI_ChoosePlayerList::AI_rand[k]);
    if (whichCall == QuickPlay) {
        if (uiSelectPlayer) uiSelectPlayer->Show();
    } else if (uiWorldTour && uiWorldTour->uiChooseSet) {
        uiWorldTour->uiChooseSet->Show();
    }
    Hide();
}

void UI_ChoosePlayer::OnClick_Back() {
    Hide();
    if (UI_Control::instance && UI_Control::instance->uiMainMenu) UI_Control::instance->uiMainMenu->show();
}

void UI_ChoosePlayer::Hide() {
    if (uiChoosePlayerList) uiChoosePlayerList->Hide();
    gameObject().SetActiveRecursively(false);
    eng::GameObject* parent = gameObject().parent();
    // The creator on the parent is told last, once the list and this object are off. A screen
    // without a parent or a creator is just switched off.
    if (auto* creator = parent ? parent->GetComponent<UI_Choose_Player_Creator>() : nullptr) creator->hide();
}

void UI_ChoosePlayer::BuildPrefab(eng::GameObject& root) {
    auto* screen = root.AddComponent<UI_ChoosePlayer>();
    MenuLook::Panel(&root, "Panel", {0.f, 0.f}, {780.f, 460.f});
    MenuLook::Label(&root, "Title", "Choose your player", {0.f, 200.f}, {500.f, 44.f}, 32.f);
    // The click handlers keep a plain pointer to the screen component, which sits on the same root
    // as the buttons.
    MenuLook::Button(
        &root, "Male", "Male", {-300.f, 200.f}, {140.f, 48.f}, [screen] { screen->OnClick_Male(); },
        MenuLook::kPanelLight);
    MenuLook::Button(
        &root, "Female", "Female", {300.f, 200.f}, {140.f, 48.f}, [screen] { screen->OnClick_Female(); },
        MenuLook::kPanelLight);
    // Only the list is wired up here; the screens to go to arrive with each call of Show.
    screen->uiChoosePlayerList = UI_ChoosePlayerList::Build(&root);
    MenuLook::Button(
        &root, "Back", "Back", {-270.f, -195.f}, {180.f, 58.f}, [screen] { screen->OnClick_Back(); },
        MenuLook::kPanelLight);
    MenuLook::Button(&root, "Next", "Next", {270.f, -195.f}, {180.f, 58.f}, [screen] { screen->OnClick_Next(); });
}

void UI_ChoosePlayer::ResetStatics() { showMale = true; }

static const bool kRegistered = eng::RegisterStaticReset(&UI_ChoosePlayer::ResetStatics);

}  // namespace game
