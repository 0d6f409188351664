/*
 * Keeps boxes in the object's local frame and places them in the world on demand, reusing the
 * placed list until the transform or the shape changes. It is listed in PhysicsWorld while
 * enabled.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

BoxCollider::BoxCollider() : boxes_{Box{}} {}
BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : boxes_{Box{center, size, glm::quat(1.f, 0.f, 0.f, 0.f)}} {}

void BoxCollider::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec3& eulerDegrees) {
    boxes_.push_back(Box{center, size, Transform::Euler(eulerDegrees)});
    // The transform has not moved, so without this WorldBoxes would keep returning the list
    // without the new box.
    placedBy_.Forget();
}

const std::vector<OrientedBox>& BoxCollider::WorldBoxes() const {
    const Transform& t = transform();
    if (placedBy_.Holds(t)) return placed_;
    placed_.clear();
    for (const Box& b : boxes_) {
        OrientedBox out;
        out.center = t.TransformPoint(b.center);
        out.rotation = t.rotation() * b.rotation;
        // Size 2 at scale 3 gives a half extent of 3.
        out.halfExtents = 0.5f * b.size * t.lossyScale();
        placed_.push_back(out);
    }
    placedBy_.Take(t);
    return placed_;
}

void BoxCollider::OnEnable() { PhysicsWorld::Instance().Add(this); }
void BoxCollider::OnDisable() { PhysicsWorld::Instance().Remove(this); }

}  // namespace eng
