#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PlacementRecord.h"
#include "engine/physics/SweepTest.h"

namespace eng {

// A static collider made of one or more boxes in the object's local frame; a box
// with a zero size on one axis is a plane. Switching the component off switches
// the collider off.
class BoxCollider : public Component {
public:
    struct Box {
        glm::vec3 center{0.f};
        glm::vec3 size{1.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    };

    BoxCollider();  // one unit box
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.f));

    float bounciness = 0.f;

    // Replaces the shape (made at build time, not per frame).
    void SetBoxes(std::vector<Box> boxes) {
        boxes_ = std::move(boxes);
        placedBy_.Forget();
    }
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec3& eulerDegrees = glm::vec3(0.f));
    const std::vector<Box>& boxes() const { return boxes_; }
    // The boxes placed in the world by the object's transform (a rotated box
    // assumes a uniform scale), worked out again only when the object or a
    // parent has moved since: most colliders never do.
    const std::vector<OrientedBox>& WorldBoxes() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Box> boxes_;
    mutable std::vector<OrientedBox> placed_;
    mutable PlacementRecord placedBy_;
};

}  // namespace eng
