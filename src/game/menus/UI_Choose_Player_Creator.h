#pragma once
#include "engine/core/Component.h"
#include "game/menus/UICreator.h"
#include "game/menus/UI_ChoosePlayer.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_GameLoading;
class UI_Select_Player_Creator;
class UI_WorldTour;

// Opens the player picker behind the loading overlay, building it from
// "UI/ChoosePlayer" when it does not exist yet; hide() destroys it again.
class UI_Choose_Player_Creator : public eng::Component {
public:
    static constexpr const char* kPath = "UI/ChoosePlayer";
    static constexpr float kShowDelay = 0.35f;

    UI_GameLoading* uiGameLoading = nullptr;
    // Nothing reads these: the backdrop is the menu's, and the picker is
    // reached as UI_ChoosePlayer::instance (so choosePlayer stays unset).
    eng::GameObject* objectBackground = nullptr;
    UI_ChoosePlayer* choosePlayer = nullptr;
    UI_WorldTour* uiWorldTour = nullptr;
    UI_Select_Player_Creator* uiSelectPlayer = nullptr;
    UICreator creator;

    void Show(UI_ChoosePlayer::WhichCall currentCall);
    void hide();
    bool isShowing() const;

private:
    eng::Routine WaitShow(UI_ChoosePlayer::WhichCall currentCall);
};

}  // namespace game
