#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_Background;
class UI_Choose_Player_Creator;
class UI_Control;
class UI_Select_Player_Creator;
class UI_SelectGround;

// The quick-play holder: opens the opponent picker (or first the player
// picker) and holds the court and length panel that starts the match.
class UI_QuickPlay : public eng::Component {
public:
    UI_Select_Player_Creator* uiSelectPlayer = nullptr;
    UI_Choose_Player_Creator* uiChoosePlayer = nullptr;
    UI_Background* uiBackground = nullptr;
    UI_Control* uiCtrl = nullptr;
    UI_SelectGround* uiSelectGround = nullptr;

    void Show();
    void Show2();
    void Hide();
    void Hide2();
    void backShow();

    static UI_QuickPlay* Build(eng::GameObject* parent);

private:
    void OpenPicker();
};

}  // namespace game
