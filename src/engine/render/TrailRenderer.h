#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

// A ribbon behind a moving object: the points it passed in the last `time`
// seconds of game time, facing the camera, narrowing and fading to the tail.
// It freezes with the time scale at 0.
class TrailRenderer : public Component {
public:
    static constexpr int kMaxPoints = 64;

    TrailRenderer();

    float time = 0.25f;  // seconds a point lives
    float startWidth = 0.07f;
    float endWidth = 0.f;
    glm::vec4 startColor{1.f, 1.f, 1.f, 0.8f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    std::shared_ptr<Material> material;  // swappable; unlit alpha-blended white by default
    int layer = 0;

    // Forgets every point (a ball put back in the hand must not draw a streak).
    void Clear();
    int positionCount() const { return count_; }
    glm::vec3 GetPosition(int i) const;  // 0 is the newest

    // The ribbon for a camera at `eye`; empty when there is nothing to draw.
    Mesh& BuildRibbon(const glm::vec3& eye);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 position;
        double time;
    };
    void Expire(double now);

    std::array<Point, kMaxPoints> points_{};
    int head_ = 0;  // index of the newest point
    int count_ = 0;
    Mesh ribbon_;
};

}  // namespace eng
