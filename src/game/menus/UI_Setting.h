#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_ChooseSetObject;
class UI_Control;
class UI_WithdrawData;

// The settings screen: the options panel and the career reset.
class UI_Setting : public eng::Component {
public:
    UI_ChooseSetObject* uiChooseSetObject = nullptr;
    UI_Control* uiCtrl = nullptr;
    UI_WithdrawData* uiWithdata = nullptr;

    void Show();
    void Hide();
    void OnClick_Back();
    void OnClick_Reset();

    static UI_Setting* Build(eng::GameObject* parent);
};

}  // namespace game
