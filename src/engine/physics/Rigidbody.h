#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class BoxCollider;

// The one kind of dynamic body: a point mass moved in fixed steps of scaled time
// by semi-implicit Euler (v += (F/m + g)·dt, then x += v·dt), with no drag and
// no friction. Its shape is the SphereCollider on the same object (a point when
// there is none).
class Rigidbody : public Component {
public:
    glm::vec3 velocity{0.f};
    float mass = 1.f;
    bool useGravity = true;

    // A continuous force: it acts over the next fixed step only.
    void AddForce(const glm::vec3& force) { force_ += force; }
    const glm::vec3& pendingForce() const { return force_; }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);

    void OnEnable() override;
    void OnDisable() override;

    // Driven by the PhysicsWorld.
    void ClearForce() { force_ = glm::vec3(0.f); }
    bool WasTouching(const BoxCollider* collider) const;
    void SetTouching(const std::array<const BoxCollider*, 8>& touching, int count);

private:
    glm::vec3 force_{0.f};
    std::array<const BoxCollider*, 8> touching_{};
    int touchingCount_ = 0;
};

}  // namespace eng
