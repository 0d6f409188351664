/*
 * Routes a quick match between the two pickers, the court panel and the main menu. Show and Hide
 * both leave the holder inactive and open a picker; the holder itself appears through Show2, which
 * the opponent picker calls once its choice is saved.
 */
#include "game/menus/UI_QuickPlay.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_Background.h"
#include "game/menus/UI_Choose_Player_Creator.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_SelectGround.h"
#include "game/menus/UI_Select_Player_Creator.h"

namespace game {

void UI_QuickPlay::Show() {
    gameObject().SetActiveRecursively(false);
    if (uiBackground) uiBackground->Show(UI_Background::showWideTop);
    OpenPicker();
}

// A player already chosen leads straight to the opponent picker; otherwise the player picker comes
// first and is told it was opened for a quick match.
void UI_QuickPlay::OpenPicker() {
    if (GameData::readHasChoosePlayer()) {
        if (uiSelectPlayer) uiSelectPlayer->Show();
    } else if (uiChoosePlayer) {
        uiChoosePlayer->Show(UI_ChoosePlayer::QuickPlay);
    }
}

void UI_QuickPlay::Show2() { gameObject().SetActiveRecursively(true); }

// The court panel's Back ends here, so it leads to a picker again and not to the main menu; that
// is backShow's part.
void UI_QuickPlay::Hide() {
    if (uiBackground) uiBackground->Show(UI_Background::showWideTop);
    OpenPicker();
    Hide2();
}

void UI_QuickPlay::Hide2() { gameObject().SetActiveRecursively(false); }

void UI_QuickPlay::backShow() {
    gameObject().SetActive(false);
    if (uiCtrl && uiCtrl->uiMainMenu) uiCtrl->uiMainMenu->show();
}

UI_QuickPlay* UI_QuickPlay::Build(eng::GameObject* parent) {
    eng::GameObject* screen = MenuLook::Group(parent, "QuickPlay");
    auto* quickPlay = screen->AddComponent<UI_QuickPlay>();
    quickPlay->uiSelectGround = UI_SelectGround::Build(screen, quickPlay);
    return quickPlay;
}

}  // namespace game
