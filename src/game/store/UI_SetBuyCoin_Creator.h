#pragma once
#include "engine/core/Component.h"
#include "game/menus/UICreator.h"

namespace eng {
class GameObject;
}

namespace game {

// Opens the coin-pack screen over a backdrop from the match, when saving a
// match lacks coins, and closes it again back to the game-over overlay.
class UI_SetBuyCoin_Creator : public eng::Component {
public:
    static constexpr const char* kBackgroundPath = "UI/Background";
    static UI_SetBuyCoin_Creator* instance;

    eng::GameObject* objectBackground = nullptr;
    UICreator creator;

    // The creator of the running scene, made when there is none.
    static UI_SetBuyCoin_Creator* Ensure();
    void Show();
    void hide();
    // The coin-pack screen switches its own buttons: these change nothing.
    void SetButtonEnable(bool /*enable*/) {}
    void enableButtons() {}
    void disableButtons() {}

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();
    static void BuildBackground(eng::GameObject& root);
};

}  // namespace game
