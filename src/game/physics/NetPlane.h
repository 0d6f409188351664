#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

namespace eng {
class BoxCollider;
}

namespace game {

// One of the net's two collider planes, each live for one direction of flight.
// The body deflects the ball; this plays the net's sounds, turns the ball flat,
// tames a steep deflection and, when the ball still goes over (a net cord),
// plans the receiver again after a delay. Planenet1 meets the player's shots,
// Planenet2 the opponent's.
class NetPlane : public eng::Component, public eng::CollisionHandler {
public:
    // +1: the player's shots (towards -z); -1: the opponent's.
    explicit NetPlane(float side) : side_(side) {}

    void Awake() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    eng::Routine RunToTheBestPlace(float time);

    // The match core's hand-over hook (the live plane follows the ball's direction),
    // and forgetting both planes when the match scene unloads.
    static void RegisterHandOver();

protected:
    virtual void SetCollider(eng::BoxCollider* collider) = 0;

private:
    bool ForPlayerShots() const { return side_ > 0.f; }
    float side_;
};

}  // namespace game
