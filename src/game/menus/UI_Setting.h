#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_Background;
class UI_ChooseSetObject;
class UI_Control;
class UI_WithdrawData;

// The settings screen: the options panel and the career reset.
class UI_Setting : public eng::Component {
public:
    UI_ChooseSetObject* uiChooseSetObject = nullptr;
    UI_Control* uiCtrl = nullptr;
    UI_WithdrawData* uiWithdata = nullptr;
    // Nothing reads these: the screen covers the menu's backdrop, and its buttons are always on.
    UI_Background* uiBackground = nullptr;
    bool inputEnable = false;

    void Show();
    void Hide();
    void OnClick_Back();
    void OnClick_Reset();

    static UI_Setting* Build(eng::GameObject* parent);
};

}  // namespace game
