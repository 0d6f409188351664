/*
 * Blends a value from where it stands to an end value through a getter and setter held in a
 * variant. Begin must run before the first Apply, because it records the start that Apply blends
 * from. A tween whose variant still holds monostate goes through both without effect.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

Tween Tween::Alpha(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, float alpha,
                   float duration) {
    Tween tween(duration);
    tween.track_ = AlphaTrack{std::move(get), std::move(set), 0.f, alpha};
    return tween;
}

void Tween::Begin() {
    std::visit(
        [](auto& track) {
            using Kind = std::decay_t<decltype(track)>;
            // The getter yields a whole colour here while from is a single float, so only the
            // alpha is kept.
            if constexpr (std::is_same_v<Kind, AlphaTrack>)
                track.from = track.get().a;
            else if constexpr (!std::is_same_v<Kind, std::monostate>)
                track.from = track.get();
        },
        track_);
}

void Tween::Apply(float t) {
    std::visit(
        [t](auto& track) {
            using Kind = std::decay_t<decltype(track)>;
            if constexpr (std::is_same_v<Kind, AlphaTrack>) {
                glm::vec4 c = track.get();
                // With from 0.2 and end 1, a t of 0.5 writes alpha 0.6.
                c.a = glm::mix(track.from, track.end, t);
                track.set(c);
            } else if constexpr (!std::is_same_v<Kind, std::monostate>) {
                track.set(glm::mix(track.from, track.end, t));
            }
        },
        track_);
}

Tween Tween::LocalMove(Transform& transform, const glm::vec3& end, float duration) {
    // The lambdas keep this bare pointer, so no step may run once the transform is gone.
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->localPosition; }, [t](const glm::vec3& v) { t->localPosition = v; }, end,
                         duration)
        .SetTarget(&transform.gameObject());
}

Tween Tween::Scale(Transform& transform, const glm::vec3& end, float duration) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->localScale; }, [t](const glm::vec3& v) { t->localScale = v; }, end, duration)
        .SetTarget(&transform.gameObject());
}

}  // namespace eng
