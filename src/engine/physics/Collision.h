#pragma once
#include <glm/glm.hpp>

namespace eng {

class BoxCollider;
class Rigidbody;

// One contact found during a fixed step, handed to the contact-enter callbacks
// after the step.
struct Collision {
    Rigidbody* body = nullptr;
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.f};             // on the collider's surface, at the exact time of impact
    glm::vec3 normal{0.f};            // out of the collider, towards the body
    glm::vec3 velocityBefore{0.f};    // the body's velocity as it met the surface
    glm::vec3 velocityAfter{0.f};     // after the bounce
};

// Implemented by components that want to hear of a contact's first touch.
// Both the body's object and the collider's object are told.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace eng
