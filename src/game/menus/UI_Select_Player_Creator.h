#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_BuyCoin_Creator;
class UI_GameLoading;
class UI_QuickPlay;
class UI_SelectPlayer;
class UI_Store_Creator;

// Opens the opponent picker (part of the menu scene) behind the loading overlay.
class UI_Select_Player_Creator : public eng::Component {
public:
    static constexpr float kShowDelay = 0.35f;

    UI_GameLoading* uiGameLoading = nullptr;
    UI_SelectPlayer* player = nullptr;
    UI_QuickPlay* uiQuickPlay = nullptr;
    // Nothing reads these: the backdrop is the menu's, and the store's
    // screens open through MenuLinks (so those two stay unset).
    eng::GameObject* objectBackground = nullptr;
    UI_Store_Creator* uiStoreCreator = nullptr;
    UI_BuyCoin_Creator* uiBuyCoin = nullptr;

    void Show();
    void hide();
    bool isShowing() const;
    void OnClick_Back();

private:
    eng::Routine WaitShow();
};

}  // namespace game
