#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_Control;
class UI_Setting;

// The confirmation before the World Tour progress is cleared.
class UI_WithdrawData : public eng::Component {
public:
    UI_Setting* uiSetting = nullptr;  // nothing reads these: the dialog only hides itself
    UI_Control* uiCtrl = nullptr;

    void Show();
    void Hide();
    void OnClick_Yes();
    void OnClick_No();

    static UI_WithdrawData* Build(eng::GameObject* parent);
};

}  // namespace game
