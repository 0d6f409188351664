/*
 * Opens the tournament list if a player has been chosen and the player picker if not, then
 * switches the background to its wide top; a link that is unset is skipped.
 */
#include "game/menus/UI_WorldTour.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/menus/UI_Background.h"
#include "game/menus/UI_Choose_Player_Creator.h"
#include "game/menus/UI_Set_Creator.h"

namespace game {

void UI_WorldTour::Show() {
    gameObject().SetActive(true);
    if (GameData::readHasChoosePlayer()) {
        if (uiChooseSet) uiChooseSet->Show();
    } else if (uiChoosePlayer) {
        uiChoosePlayer->Show(UI_ChoosePlayer::WorldTour);
    }
    if (uiBackground) uiBackground->Show(UI_Background::showWideTop);
}

void UI_WorldTour::Hide() { gameObject().SetActive(false); }

}  // namespace game
