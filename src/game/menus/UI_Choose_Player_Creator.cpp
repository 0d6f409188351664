/*
 * Runs the opening as a coroutine: Show puts the overlay up, and WaitShow builds the picker only
 * when no instance exists, starts removing the overlay, and hands the call type over after
 * kShowDelay.
 */
#include "game/menus/UI_Choose_Player_Creator.h"

#include "engine/core/GameObject.h"
#include "game/menus/UI_GameLoading.h"

namespace game {

void UI_Choose_Player_Creator::Show(UI_ChoosePlayer::WhichCall currentCall) {
    if (uiGameLoading) uiGameLoading->Show();
    gameObject().SetActiveRecursively(true);
    StartRoutine("WaitShow", WaitShow(currentCall));
}

eng::Routine UI_Choose_Player_Creator::WaitShow(UI_ChoosePlayer::WhichCall currentCall) {
    // Yielding a frame first lets the overlay get on screen before the build begins.
    co_await eng::NextFrame{};
    if (!UI_ChoosePlayer::instance) {
        if (eng::GameObject* screen = creator.createUI(&gameObject(), kPath)) screen->SetActiveRecursively(false);
    }
    if (uiGameLoading) uiGameLoading->Hide();
    co_await eng::Wait{kShowDelay};
    if (UI_ChoosePlayer::instance) UI_ChoosePlayer::instance->Show(currentCall, uiWorldTour, uiSelectPlayer);
}

void UI_Choose_Player_Creator::hide() { creator.desdroyUI(); }

bool UI_Choose_Player_Creator::isShowing() const { return gameObject().activeSelf(); }

}  // namespace game
