/*
 * Puts the coin-pack screen and a backdrop over the match and takes both down again. Ensure
 * supplies the creator, and Show builds the screen if it is missing and opens it as
 * UI_ONE_SET_OVER. When that screen closes it calls hide here, which removes both objects and
 * brings up the game-over overlay.
 */
#include "game/store/UI_SetBuyCoin_Creator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/ui/GuiTexture.h"
#include "game/menus/MenuLook.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/store/UI_buyCoin.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&UI_SetBuyCoin_Creator::ResetStatics);
}

UI_SetBuyCoin_Creator* UI_SetBuyCoin_Creator::instance = nullptr;

void UI_SetBuyCoin_Creator::ResetStatics() { instance = nullptr; }

UI_SetBuyCoin_Creator* UI_SetBuyCoin_Creator::Ensure() {
    // Relies on Awake having set instance by the time AddComponent returns, since it is handed out
    // right after.
    if (!instance) eng::GameObject::Create("UI_SetBuyCoin_Creator")->AddComponent<UI_SetBuyCoin_Creator>();
    return instance;
}

void UI_SetBuyCoin_Creator::Awake() { instance = this; }

void UI_SetBuyCoin_Creator::OnDestroy() {
    // Only the current creator clears the pointer, so an older one destroyed late cannot wipe out
    // its successor.
    if (instance == this) instance = nullptr;
}

void UI_SetBuyCoin_Creator::Show() {
    if (!UI_buyCoin::instance) {
        creator.createUI(&gameObject(), UI_buyCoin::kPath);
        if (!objectBackground) objectBackground = eng::Resources::Instantiate(kBackgroundPath, &gameObject());
        if (objectBackground) objectBackground->SetActiveRecursively(true);
    }
    // No caller pointers are needed: for UI_ONE_SET_OVER the screen returns through this class.
    if (UI_buyCoin::instance) UI_buyCoin::instance->Show(UI_buyCoin::UI_ONE_SET_OVER, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void UI_SetBuyCoin_Creator::hide() {
    creator.desdroyUI();
    if (objectBackground) {
        objectBackground->SetActiveRecursively(false);
        eng::Destroy(objectBackground);
        objectBackground = nullptr;
    }
    if (UI_Playing_Controller::instance) UI_Playing_Controller::instance->ShowGameOver();
}

void UI_SetBuyCoin_Creator::BuildBackground(eng::GameObject& root) {
    root.transform.localPosition = {0.5f, 0.5f, 5.f};
    root.transform.localScale = {1.f, 1.f, 1.f};  // the whole screen
    auto* t = root.AddComponent<eng::GuiTexture>();
    t->color = MenuLook::kDim * glm::vec4(0.5f, 0.5f, 0.5f, 1.f);
}

}  // namespace game
