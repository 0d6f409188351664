#pragma once
#include "engine/core/Component.h"

namespace game {

// The loading overlay that covers a screen while it is being built: Hide
// takes it away 2 s later, so the new screen appears under it first.
class UI_GameLoading : public eng::Component {
public:
    static constexpr float kHideDelay = 2.f;

    void Show();
    void Hide();
    void InvokeHide();
};

}  // namespace game
