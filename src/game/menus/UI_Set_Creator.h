#pragma once
#include "engine/core/Component.h"
#include "game/menus/UICreator.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_BuyCoin_Creator;
class UI_GameLoading;
class UI_Ranking;
class UI_Store_Creator;
class UI_WorldTour;

// Opens the tournament list (part of the menu scene) behind the loading overlay.
class UI_Set_Creator : public eng::Component {
public:
    static constexpr float kShowDelay = 0.35f;

    UI_GameLoading* uiGameLoading = nullptr;
    UI_WorldTour* uiWorldTour = nullptr;
    UI_Ranking* uiRanking = nullptr;
    UICreator creator;
    // Nothing reads these: the backdrop is the menu's, and the store's
    // screens open through MenuLinks (so those two stay unset).
    eng::GameObject* objectBackground = nullptr;
    UI_Store_Creator* uiStoreCreator = nullptr;
    UI_BuyCoin_Creator* uiBuyCoin = nullptr;

    void Show();
    void hide();
    bool isShowing() const;
    // The list's buttons take care of themselves: these change nothing.
    void SetButtonEnable(bool /*enable*/) {}
    void enableButtons() {}
    void disableButtons() {}

private:
    eng::Routine WaitShow();
};

}  // namespace game
