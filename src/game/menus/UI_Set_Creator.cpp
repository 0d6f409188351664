/*
 * Opens the set screen after a short delay: Show activates this object and starts a routine that
 * passes the linked screens to UI_ChooseSet through its static instance.
 */
#include "game/menus/UI_Set_Creator.h"

#include "engine/core/GameObject.h"
#include "game/menus/UI_ChooseSet.h"
#include "game/menus/UI_GameLoading.h"

namespace game {

void UI_Set_Creator::Show() {
    if (uiGameLoading) uiGameLoading->Show();
    gameObject().SetActiveRecursively(true);
    StartRoutine("WaitShow", WaitShow());
}

eng::Routine UI_Set_Creator::WaitShow() {
    if (uiGameLoading) uiGameLoading->Hide();
    co_await eng::Wait{kShowDelay};
    // The instance is looked up after the wait, not when Show runs; if there is none by then,
    // nothing opens.
    if (UI_ChooseSet::instance) UI_ChooseSet::instance->Show(uiWorldTour, uiRanking, uiStoreCreator, uiBuyCoin);
}

void UI_Set_Creator::hide() { creator.desdroyUI(); }

bool UI_Set_Creator::isShowing() const { return gameObject().activeSelf(); }

}  // namespace game
