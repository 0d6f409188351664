#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {
const bool kRegistered = RegisterStaticReset(&PhysicsWorld::ResetStatics);

// Whether a sphere moving by `path` from `start` can come near the box at all.
// The box grown by the radius (with square edges) lies within the length of
// its grown half extents of its centre, so a sphere whose way keeps farther
// off (with a centimetre to spare for rounding) cannot touch it.
bool CanMeet(const glm::vec3& start, const glm::vec3& path, float radius, const OrientedBox& box) {
    const float along = glm::dot(path, path);
    const glm::vec3 toCentre = box.center - start;
    const float s = along > 0.f ? glm::clamp(glm::dot(toCentre, path) / along, 0.f, 1.f) : 0.f;
    const glm::vec3 off = toCentre - path * s;
    const float near = glm::length(glm::abs(box.halfExtents) + glm::vec3(radius)) + 0.01f;
    return glm::dot(off, off) <= near * near;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    bodies_.reserve(8);
    colliders_.reserve(32);
}

void PhysicsWorld::ResetStatics() { Instance().gravity = glm::vec3(0.f, kDefaultGravity, 0.f); }

void PhysicsWorld::Add(Rigidbody* body) {
    if (!registered_) {
        World::Instance().AddSystem(this);
        registered_ = true;
    }
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}
void PhysicsWorld::Remove(Rigidbody* body) { Erase(bodies_, body); }

void PhysicsWorld::Add(BoxCollider* collider) {
    if (!registered_) {
        World::Instance().AddSystem(this);
        registered_ = true;
    }
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}
void PhysicsWorld::Remove(BoxCollider* collider) { Erase(colliders_, collider); }

void PhysicsWorld::Step(float dt) {
    contactCount_ = 0;
    for (Rigidbody* body : bodies_) {
        const float mass = body->mass > 0.f ? body->mass : 1.f;
        glm::vec3 accel = body->pendingForce() / mass;
        if (body->useGravity) accel += gravity;
        body->velocity += accel * dt;
        body->ClearForce();
        Move(*body, dt);
    }
    // Callbacks may add or remove bodies and colliders, so they run on a copy
    // of this step's contacts, after every body has moved.
    const int count = contactCount_;
    for (int i = 0; i < count; ++i) Dispatch(contacts_[i]);
}

void PhysicsWorld::Move(Rigidbody& body, float dt) {
    const SphereCollider* sphere = body.gameObject().GetComponent<SphereCollider>();
    const float radius = sphere ? sphere->radius : 0.f;
    const float ownBounce = sphere ? sphere->bounciness : 0.f;

    glm::vec3 pos = body.position();
    glm::vec3 vel = body.velocity;
    float remaining = dt;
    std::array<const BoxCollider*, 8> touching{};
    int touchingCount = 0;

    for (int impact = 0; impact <= kMaxImpactsPerStep && remaining > 0.f; ++impact) {
        SweepHit best;
        best.time = remaining;
        BoxCollider* hitCollider = nullptr;
        if (impact < kMaxImpactsPerStep) {
            for (BoxCollider* c : colliders_) {
                if (&c->gameObject() == &body.gameObject()) continue;
                for (const OrientedBox& box : c->WorldBoxes()) {
                    if (!CanMeet(pos, vel * best.time, radius, box)) continue;
                    SweepHit h = SweepSphereBox(pos, vel, radius, best.time, box);
                    if (h.hit && (!hitCollider || h.time < best.time)) {
                        best = h;
                        hitCollider = c;
                    }
                }
            }
        }
        pos += vel * best.time;
        remaining -= best.time;
        if (!hitCollider) break;

        const glm::vec3 before = vel;
        const float vn = glm::dot(vel, best.normal);
        const float bounce = 0.5f * (ownBounce + hitCollider->bounciness);
        const float after = -vn < kRestSpeed ? 0.f : -bounce * vn;
        vel += (after - vn) * best.normal;

        const bool already = std::find(touching.begin(), touching.begin() + touchingCount, hitCollider) !=
                             touching.begin() + touchingCount;
        if (!already && touchingCount < static_cast<int>(touching.size())) touching[touchingCount++] = hitCollider;
        if (!already && !body.WasTouching(hitCollider) && contactCount_ < kMaxContacts) {
            Collision& c = contacts_[contactCount_++];
            c.body = &body;
            c.collider = hitCollider;
            c.point = pos - best.normal * radius;
            c.normal = best.normal;
            c.velocityBefore = before;
        }
        // A hair's breadth off the surface, so that the next sweep sees which side the body is on.
        pos += best.normal * kSkin;
    }
    body.SetPosition(pos);
    body.velocity = vel;
    body.SetTouching(touching, touchingCount);
    // The callbacks see the velocity the body leaves the step with.
    for (int i = 0; i < contactCount_; ++i)
        if (contacts_[i].body == &body) contacts_[i].velocityAfter = vel;
}

void PhysicsWorld::Dispatch(const Collision& collision) {
    auto tell = [&](GameObject& object) {
        // By index: a handler may add components.
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component* component = object.components()[i].get();
            if (!component->isActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<CollisionHandler*>(component)) handler->OnCollisionEnter(collision);
        }
    };
    tell(collision.collider->gameObject());
    tell(collision.body->gameObject());
}

}  // namespace eng
