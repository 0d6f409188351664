#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// An oriented box in world space; a zero extent on one axis makes it a plane.
struct OrientedBox {
    glm::vec3 center{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 halfExtents{0.f};
};

struct SweepHit {
    bool hit = false;
    float time = 0.f;        // seconds into the sweep
    glm::vec3 normal{0.f};   // world space, out of the box
};

// Exact time at which a sphere moving in a straight line first touches the box
// (a solid box is grown by the radius with square edges; a plane keeps the
// rounded rims, so a ball that clips a plane's edge is deflected by it). A sphere
// that already overlaps and moves further in is met at time 0 on the nearest face.
SweepHit SweepSphereBox(const glm::vec3& start, const glm::vec3& velocity, float radius, float maxTime,
                        const OrientedBox& box);

}  // namespace eng
