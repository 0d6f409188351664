#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class Sequence;
}

namespace game {

// A slow breathing pulse of the object's scale (to 80 % and back, without
// end), starting half a second after the object first shows: it draws the
// eye to the one button that goes on.
class HuXiAnim : public eng::Component {
public:
    static constexpr float SCALE_ENDVALUE = 0.8f;
    static constexpr float kLegTime = 0.8f;
    static constexpr float kStartDelay = 0.5f;

    std::shared_ptr<eng::Sequence> t;

    void Start() override;

private:
    eng::Routine PlayLater();
};

}  // namespace game
