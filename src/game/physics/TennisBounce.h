#pragma once
#include "engine/core/Component.h"

namespace game {

// A ball component with no behaviour: its first-frame and per-frame steps are
// empty. The bounce before a serve is TennisScript::SetTennisBounce.
class TennisBounce : public eng::Component {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
