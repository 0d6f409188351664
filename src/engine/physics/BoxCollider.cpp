#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

BoxCollider::BoxCollider() : boxes_{Box{}} {}
BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : boxes_{Box{center, size, {}}} {}

void BoxCollider::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec3& eulerDegrees) {
    boxes_.push_back(Box{center, size, Transform::Euler(eulerDegrees)});
}

OrientedBox BoxCollider::WorldBox(size_t i) const {
    const Box& b = boxes_[i];
    const Transform& t = transform();
    OrientedBox out;
    out.center = t.TransformPoint(b.center);
    out.rotation = t.rotation() * b.rotation;
    out.halfExtents = 0.5f * b.size * t.lossyScale();
    return out;
}

void BoxCollider::OnEnable() { PhysicsWorld::Instance().Add(this); }
void BoxCollider::OnDisable() { PhysicsWorld::Instance().Remove(this); }

}  // namespace eng
