#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

Tween Tween::Alpha(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, float alpha,
                   float duration) {
    auto from = std::make_shared<float>(0.f);
    Tween tween(duration);
    tween.begin_ = [get, from] { *from = get().a; };
    tween.apply_ = [get = std::move(get), set = std::move(set), from, alpha](float t) {
        glm::vec4 c = get();
        c.a = glm::mix(*from, alpha, t);
        set(c);
    };
    return tween;
}

Tween Tween::LocalMove(Transform& transform, const glm::vec3& end, float duration) {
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
