#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <span>

namespace eng {
class Sequence;
class Transform;
class UiGraphic;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

// What a tween helper may animate: a text or image (its colour) or a
// placement (its local position or scale). Passing the wrong kind makes the
// helper return no sequence.
struct TweenTarget {
    TweenTarget(eng::UiText* text);
    TweenTarget(eng::UiImage* image);
    TweenTarget(eng::Transform* placement) : transform(placement) {}

    eng::UiGraphic* graphic = nullptr;
    eng::UiImage* image = nullptr;
    eng::Transform* transform = nullptr;
};

// Short motions of screen elements, started at once and returned; callers
// may drop the sequence. Fades and slides run on unscaled time, so they keep
// moving while play is frozen; the pulse runs on scaled time and stops with it.
class Tween_Tool {
public:
    enum TweenType : int { TweenType_COLOR = 0, TweenType_ALPHA, TweenType_SCALE, TweenType_MOVE, TweenType_ROTATE };

    // Alpha up to 1, hold, down to 0: 2 x duration + interval seconds.
    static std::shared_ptr<eng::Sequence> FadeInOut(TweenTarget mm, float duration, float interval);
    // Local position to `point`, hold, back to where it was at the call.
    static std::shared_ptr<eng::Sequence> MoveInOut(eng::Transform* mm, float duration, float interval,
                                                    const glm::vec3& point);
    // Two legs of `durtal` seconds each, repeated without end (interval unused):
    // COLOR to (p0, p1, p2, 1) and back; ALPHA to alpha p0 and back to 1;
    // SCALE to (p0, p1, p2) and back to 1. MOVE and ROTATE animate nothing.
    static std::shared_ptr<eng::Sequence> PingBang(TweenTarget target, TweenType ty, float durtal, float interval,
                                                   std::span<const float> p);

    Tween_Tool() = delete;
};

}  // namespace game
