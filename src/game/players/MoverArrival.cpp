/*
 * Gathers the ball's present flight, the bounce loss of its fly pattern and the court side it is
 * over into one input, from which RunPlanner works out the arrival time.
 */
#include "game/players/MoverArrival.h"

#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/RacketImpact.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/RunPlanner.h"

namespace game {

float MoverArrival::Estimate(float destinationZ, bool afterLand, bool bounced, float facing) {
    const eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) return 0.f;
    const int pattern = TennisScript::currentTennisFlyPattern;
    float rz = 0.f, rx = 0.f;
    GroundCollisionPlane001::SubRadios(pattern, rz, rx);
    RunPlanner::ArrivalInput in;
    in.P = ball->position();
    in.V = ball->velocity;
    in.zd = destinationZ;
    in.afterLand = afterLand;
    in.bounced = bounced;
    // Still over the half across the net from the mover.
    in.overFarHalf = facing > 0.f ? in.P.z <= TennisSpace::middleMiddle.z : in.P.z >= TennisSpace::middleMiddle.z;
    // SubRadios gives the share lost, the planner wants the share kept: an rz of 0.3 becomes 0.7.
    in.bounceKeep = 1.f - rz;
    in.braking = GroundCollisionPlane001::collisionTennisVelocity.z;
    in.gravity = PhysicsCalculate::SpinGravity(pattern, true);
    // A landing point is needed only while the bounce is still to come; otherwise the field keeps
    // its initial value.
    if (afterLand && !bounced && in.overFarHalf)
        in.landing = RacketImpact::GetLandPositionWithVelocity(in.V, in.P, true);
    return RunPlanner::ArrivalTime(in);
}

}  // namespace game
