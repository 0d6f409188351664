#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_GameLoading;
class UI_QuickPlay;
class UI_SelectPlayer;

// Opens the opponent picker (part of the menu scene) behind the loading overlay.
class UI_Select_Player_Creator : public eng::Component {
public:
    static constexpr float kShowDelay = 0.35f;

    UI_GameLoading* uiGameLoading = nullptr;
    UI_SelectPlayer* player = nullptr;
    UI_QuickPlay* uiQuickPlay = nullptr;

    void Show();
    void hide();
    bool isShowing() const;
    void OnClick_Back();

private:
    eng::Routine WaitShow();
};

}  // namespace game
