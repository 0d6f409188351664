/*
 * Passes show and hide requests on to the HUD registered in Playing_UI::uiPlayingInstance and
 * skips them while there is none, which is the case again once DestroyObject has cleared it.
 */
#include "game/presentation/UI_Playing_Creator.h"

#include "engine/core/GameObject.h"
#include "game/presentation/Playing_UI.h"

namespace game {

void UI_Playing_Creator::Show(UI_Playing_Controller* uiPlayCtrl) {
    gameObject().SetActive(true);
    if (Playing_UI::uiPlayingInstance) Playing_UI::uiPlayingInstance->Show(uiPlayCtrl);
}

void UI_Playing_Creator::Hide() {
    if (Playing_UI::uiPlayingInstance) Playing_UI::uiPlayingInstance->Hide();
}

void UI_Playing_Creator::DestroyObject() {
    creator.desdroyUI();
    Playing_UI::uiPlayingInstance = nullptr;
}

}  // namespace game
