/*
 * Works out the force of a stroke over one physics step and where the launched ball comes down.
 * Rebound cancels the incoming velocity and adds the weakened mirror image, while Push keeps the
 * part of the hit force along the racket face's normal; the player and opponent versions differ
 * only in the side sign. The opponent's serve goes from getTheSpeed, which solves the flight, to
 * getForceToArriveDes, which turns that velocity into a force. Two-component vectors here hold
 * world y first and world z second.
 */
#include "game/physics/RacketImpact.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kG = PhysicsCalculate::g;
// An opponent's serve never takes less than this to land, however it is aimed.
constexpr float kShortestServeFlight = 0.05f;

bool ShareOutOfRange(float r) { return r < 0.f || r > 1.f; }
}  // namespace

// At 90 degrees the normal is level; above 90 it tips downwards, so 98 gives about (-0.14, -0.99)
// for the player.
glm::vec2 RacketImpact::FaceNormal(float angle, float side) {
    return {std::cos(angle * kDegToRad), -side * std::sin(angle * kDegToRad)};
}

glm::vec3 RacketImpact::Rebound(const glm::vec3& v, float m, float dt, float angle, float r, float side) {
    // Written as a negation so that a NaN step is refused as well as zero and negative ones.
    if (ShareOutOfRange(r) || !(dt > 0.f)) return glm::vec3(0.f);
    const glm::vec3 p = m * v / dt;
    const glm::vec2 n = FaceNormal(angle, side);
    const glm::vec2 u(-p.y, -p.z);
    const glm::vec2 mirrored = 2.f * glm::dot(u, n) * n - u;
    // Applied for dt, the -p terms stop the ball and leave r times the mirrored velocity, with no
    // sideways speed. At 90 degrees and r = 0.3, a ball reaching the player at +20 in z leaves at
    // -6.
    return {-p.x, r * mirrored.x - p.y, r * mirrored.y - p.z};
}

glm::vec3 RacketImpact::Push(const glm::vec3& hitForce, float angle, float r, float side) {
    if (ShareOutOfRange(r)) return glm::vec3(0.f);
    const glm::vec3 H = r * hitForce;
    const glm::vec2 n = FaceNormal(angle, side);
    const float gamma = GetTheAngleWithVector2Negative({H.y, H.z}, n);
    // A push pointing along or behind the racket face cannot drive the ball, so it gives no force.
    if (std::fabs(gamma) >= 90.f) return glm::vec3(0.f);
    const float k = glm::length(H) * std::cos(gamma * kDegToRad);
    return {H.x, n.x * k, n.y * k};
}

glm::vec3 RacketImpact::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(
    const glm::vec3& v, float m, float dt, float angle, float r) {
    return Rebound(v, m, dt, angle, r, 1.f);
}
glm::vec3 RacketImpact::AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(
    const glm::vec3& v, float m, float dt, float angle, float r) {
    return Rebound(v, m, dt, angle, r, -1.f);
}
glm::vec3 RacketImpact::GetTheSupportForceFromPlayerHitForce(const glm::vec3& f, float angle, float r) {
    return Push(f, angle, r, 1.f);
}
glm::vec3 RacketImpact::GetTheSupportForceFromAIPlayerHitForce(const glm::vec3& f, float angle, float r) {
    return Push(f, angle, r, -1.f);
}

glm::vec3 RacketImpact::GetForceByMassAndVelocity(const glm::vec3& velocity, float mass, float time) {
    return time > 0.f ? mass * velocity / time : glm::vec3(0.f);
}

float RacketImpact::GetTheAngleWithVector2Negative(const glm::vec2& from, const glm::vec2& to) {
    const float la = glm::length(from), lb = glm::length(to);
    if (la <= 0.f || lb <= 0.f) return 0.f;
    // Rounding can carry the cosine slightly past 1, where acos would return NaN; the clamp
    // prevents that.
    const float angle = std::acos(glm::clamp(glm::dot(from, to) / (la * lb), -1.f, 1.f)) / kDegToRad;
    // The sign of the cross product gives the turn: (1, 0) to (0, 1) is +90, the reverse is -90.
    return from.x * to.y - from.y * to.x > 0.f ? angle : -angle;
}

float RacketImpact::ServeUpSpeed(int k) {
    switch (k) {
        case TennisScript::HIT_FAQIU1: return -1.f;
        case TennisScript::HIT_FAQIU2:
        case TennisScript::HIT_FAQIU3: return -3.f;
        case TennisScript::HIT_FAQIU4: return -4.f;
        default: return 0.f;
    }
}

glm::vec3 RacketImpact::getTheSpeed(const glm::vec3& s, const glm::vec3& d, int speedDegree, float) {
    // Negative speeds send the serve downwards; the difficulty add raises u, which lengthens the
    // flight and so slows the ball across the court.
    const float u = ServeUpSpeed(speedDegree) + ShotInputs::serveSpeedAddForAI;
    // Time to fall to height 0 under plain gravity. From height 2.5 with u = -3 it is about 0.47,
    // so a target 12 units away needs a speed of about 25.5. The lower bound also keeps the
    // divisions below finite.
    const float T = std::fmax(u / kG + std::sqrt(std::fmax(2.f * (s.y + u * u / (2.f * kG)) / kG, 0.f)),
                              kShortestServeFlight);
    return {(d.x - s.x) / T, u, (d.z - s.z) / T};
}

glm::vec3 RacketImpact::getForceToArriveDes(const eng::Rigidbody& ball, const glm::vec3& destination,
                                            int speedDegree, float time) {
    if (!(time > 0.f)) return glm::vec3(0.f);
    const float m = ball.mass;
    const glm::vec3 V = getTheSpeed(ball.position(), destination, speedDegree, m);
    // The force replaces the ball's present velocity with V, rather than adding V to it.
    glm::vec3 F = (m * V - m * ball.velocity) / time;
    F.y += m * kG;  // the ball's weight during that step
    return F;
}

glm::vec3 RacketImpact::GetLandPositionWithVelocity(const glm::vec3& velocity, const glm::vec3& position,
                                                    bool getLandPosition) {
    glm::vec3 p = position, v = velocity;
    const int pattern = TennisScript::currentTennisFlyPattern;
    float gravity = kG;
    if (pattern == TennisScript::HIT_TOPSPIN) {
        // Plain gravity up to the net, the spin's pull beyond it.
        const float t = v.z != 0.f ? (TennisSpace::kNetZ - p.z) / v.z : 0.f;
        // A ball already beyond the net in its direction of travel gives t <= 0, and the spin's
        // pull then acts from the start.
        if (t > 0.f) {
            p = {p.x + v.x * t, p.y + v.y * t - 0.5f * kG * t * t, TennisSpace::kNetZ};
            v.y -= kG * t;
        }
        gravity = PhysicsCalculate::SpinGravity(pattern, true);
    } else {
        gravity = PhysicsCalculate::SpinGravity(pattern, false);
    }
    const float T = PhysicsCalculate::FallTime(v.y, p.y, gravity);
    if (getLandPosition) return {p.x + v.x * T, 0.f, p.z + v.z * T};
    return {v.x, v.y - gravity * T, v.z};
}

// The ball's present velocity is not an input, so F must account for the whole launch velocity.
glm::vec3 RacketImpact::GetLandPositionOrLandVelocityWithForce(const glm::vec3& F, float mass, float time,
                                                               const glm::vec3& position, bool getLandPosition) {
    const glm::vec3 v = mass > 0.f ? F * time / mass : glm::vec3(0.f);
    return GetLandPositionWithVelocity(v, position, getLandPosition);
}

}  // namespace game
