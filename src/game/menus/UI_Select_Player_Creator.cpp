/*
 * Opens the opponent picker in stages: the loading overlay goes up, the object is activated, and a
 * routine removes the overlay and then shows the picker.
 */
#include "game/menus/UI_Select_Player_Creator.h"

#include "engine/core/GameObject.h"
#include "game/menus/UI_GameLoading.h"
#include "game/menus/UI_SelectPlayer.h"

namespace game {

void UI_Select_Player_Creator::Show() {
    if (uiGameLoading) uiGameLoading->Show();
    gameObject().SetActiveRecursively(true);
    StartRoutine("WaitShow", WaitShow());
}

// Waiting for the next frame keeps the overlay up past the current one; the picker follows 0.35 s
// after the overlay goes.
eng::Routine UI_Select_Player_Creator::WaitShow() {
    co_await eng::NextFrame{};
    if (uiGameLoading) uiGameLoading->Hide();
    co_await eng::Wait{kShowDelay};
    if (player) player->Show(uiQuickPlay, uiStoreCreator, uiBuyCoin);
}

void UI_Select_Player_Creator::hide() { gameObject().SetActiveRecursively(false); }

bool UI_Select_Player_Creator::isShowing() const { return gameObject().activeSelf(); }

void UI_Select_Player_Creator::OnClick_Back() {
    if (player) player->back();
}

}  // namespace game
