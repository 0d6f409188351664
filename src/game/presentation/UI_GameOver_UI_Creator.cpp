#include "game/presentation/UI_GameOver_UI_Creator.h"

#include "engine/core/GameObject.h"
#include "game/presentation/GameOver_UI.h"

namespace game {

void UI_GameOver_UI_Creator::Show(UI_Playing_Controller* /*uiPlayCtrl*/) {
    gameObject().SetActive(true);
    if (!GameOver_UI::instance) {
        if (eng::GameObject* screen = creator.createUI(&gameObject(), kOverlayPath)) {
            screen->transform.localPosition = glm::vec3(0.f);
            screen->transform.localScale = glm::vec3(1.f);
        }
    }
    // The overlay is given the controller bound here, as the scene sets it up.
    if (GameOver_UI::instance) GameOver_UI::instance->Show(uiPlayingCtrl);
}

void UI_GameOver_UI_Creator::DestroyObject() {
    // The registered screen, whoever built it.
    if (GameOver_UI::instance) creator.ojUI = &GameOver_UI::instance->gameObject();
    creator.desdroyUI();
    GameOver_UI::instance = nullptr;
}

}  // namespace game
