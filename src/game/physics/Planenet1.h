#pragma once
#include "game/physics/NetPlane.h"

namespace game {

// The net plane met by the player's shots (live while the ball flies to the opponent).
class Planenet1 : public NetPlane {
public:
    static eng::BoxCollider* pain1;
    Planenet1() : NetPlane(1.f) {}
    void OnDestroy() override;
    static void ResetStatics();

protected:
    void SetCollider(eng::BoxCollider* collider) override { pain1 = collider; }
};

}  // namespace game
