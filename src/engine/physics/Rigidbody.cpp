/*
 * Ties the body to its object's transform and to PhysicsWorld, and keeps the colliders met in the
 * last step, so that a lasting contact is not reported as new.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

glm::vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const glm::vec3& position) { transform().SetPosition(position); }

void Rigidbody::OnEnable() { PhysicsWorld::Instance().Add(this); }
void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().Remove(this);
    // Forgotten here, so a contact after switching on again counts as new.
    touchingCount_ = 0;
}

bool Rigidbody::WasTouching(const BoxCollider* collider) const {
    return std::find(touching_.begin(), touching_.begin() + touchingCount_, collider) != touching_.begin() + touchingCount_;
}

void Rigidbody::SetTouching(const std::array<const BoxCollider*, 8>& touching, int count) {
    touching_ = touching;
    touchingCount_ = count;
}

}  // namespace eng
