#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// A moving card: on its first frame it stops play (time scale 0), then on
// unscaled time slides its child "Image" to its origin and fades it out, each
// over 1 s, and logs when each has ended.
class UIMain : public eng::Component {
public:
    static constexpr float kSeconds = 1.f;
    static constexpr std::string_view kMoved = "移动完毕事件";
    static constexpr std::string_view kFaded = "褪色完毕事件";

    void Start() override;
    // A drag over one of its widgets names that widget in the log.
    void OnDrag(const eng::GameObject& object);
};

}  // namespace game
