#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// The confirmation before the World Tour progress is cleared.
class UI_WithdrawData : public eng::Component {
public:
    void Show();
    void Hide();
    void OnClick_Yes();
    void OnClick_No();

    static UI_WithdrawData* Build(eng::GameObject* parent);
};

}  // namespace game
