#include "game/presentation/UI_GameOver_UI_Creator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/presentation/GameOver_UI.h"

namespace game {

void UI_GameOver_UI_Creator::Show(UI_Playing_Controller* /*uiPlayCtrl*/) {
    gameObject().SetActive(true);
    if (!GameOver_UI::instance) {
        if (eng::GameObject* screen = eng::Resources::Instantiate(kOverlayPath, &gameObject())) {
            screen->transform.localPosition = glm::vec3(0.f);
            screen->transform.localScale = glm::vec3(1.f);
        }
    }
    // The overlay is given the controller bound here, as the scene sets it up.
    if (GameOver_UI::instance) GameOver_UI::instance->Show(uiPlayingCtrl);
}

void UI_GameOver_UI_Creator::DestroyObject() {
    if (GameOver_UI::instance) eng::Destroy(&GameOver_UI::instance->gameObject());
    eng::Resources::UnloadUnusedAssets();
    GameOver_UI::instance = nullptr;
}

}  // namespace game
