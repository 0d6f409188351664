#pragma once
#include "game/physics/NetPlane.h"

namespace game {

// The net plane met by the opponent's shots (live while the ball flies to the player).
class Planenet2 : public NetPlane {
public:
    static eng::BoxCollider* pain2;
    Planenet2() : NetPlane(-1.f) {}
    void OnDestroy() override;
    static void ResetStatics();

protected:
    void SetCollider(eng::BoxCollider* collider) override { pain2 = collider; }
};

}  // namespace game
