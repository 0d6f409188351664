#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collision.h"

namespace eng {

class BoxCollider;
class Rigidbody;

// Steps every body after the components' fixed-step callbacks: forces of the
// step, gravity, then the move with the contacts found by their exact time of
// impact (so a fast ball never passes through a thin plane and a contact point
// is the true crossing). Contact-enter callbacks run after the step.
class PhysicsWorld : public EngineSystem {
public:
    static PhysicsWorld& Instance();

    static constexpr float kDefaultGravity = -9.8f;
    // Normal speeds below this do not bounce: the body comes to rest on the surface.
    static constexpr float kRestSpeed = 0.3f;

    glm::vec3 gravity{0.f, kDefaultGravity, 0.f};

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);

    // One step of dt seconds for every body (the frame loop calls it).
    void Step(float dt);
    void OnFixedStep(float dt) override { Step(dt); }
    int order() const override { return -100; }

    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }

    static void ResetStatics();

private:
    PhysicsWorld();
    void Move(Rigidbody& body, float dt);
    void Dispatch(const Collision& collision);

    static constexpr int kMaxContacts = 32;
    static constexpr int kMaxImpactsPerStep = 4;
    static constexpr float kSkin = 1e-5f;

    std::vector<Rigidbody*> bodies_;
    std::vector<BoxCollider*> colliders_;
    std::array<Collision, kMaxContacts> contacts_{};
    int contactCount_ = 0;
    bool registered_ = false;
};

}  // namespace eng
