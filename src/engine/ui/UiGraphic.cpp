/*
 * Builds tweens that read and write this graphic's colour through lambdas holding `this`, so the
 * graphic must outlive them; the owning object is set as target.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/GameObject.h"

namespace eng {

Tween UiGraphic::ColorTween(const glm::vec4& end, float duration) {
    return Tween::To<glm::vec4>([this] { return color; }, [this](const glm::vec4& c) { color = c; }, end, duration)
        .SetTarget(&gameObject());
}

Tween UiGraphic::FadeTween(float alpha, float duration) {
    return Tween::Alpha([this] { return color; }, [this](const glm::vec4& c) { color = c; }, alpha, duration)
        .SetTarget(&gameObject());
}

}  // namespace eng
