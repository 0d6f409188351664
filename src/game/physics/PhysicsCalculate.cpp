/*
 * Holds the flight maths for shots: where a ball lands, how it bounces, and which launch velocity
 * carries it over the net to a target. The shot functions first find where the ground line crosses
 * the net and how high the current launch would pass there, then choose a height between the
 * lowest clearance and that one. VelocityThroughNet fits a parabola through ball, net point and
 * target and turns it into a velocity. A zero vector means that no usable shot was found, so
 * callers must test for it. Spin enters as a changed gravity taken from the current fly pattern,
 * which must be set beforehand.
 */
#include "game/physics/PhysicsCalculate.h"

#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/TennisState.h"
#include "game/physics/ShotAiming.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&PhysicsCalculate::ResetStatics);
constexpr float kRadToDeg = 57.29578f;
// A spin can never turn gravity round: the flight maths need a positive pull.
constexpr float kLeastGravity = 1.f;

// Falls back to 1 when there is no ball or its mass is not positive, which keeps the divisions in
// SpinGravity valid.
float BallMass() {
    const float m = GameControl::Tennis ? GameControl::Tennis->mass : 1.f;
    return m > 0.f ? m : 1.f;
}
}  // namespace

float PhysicsCalculate::tennisMaterialBounce = 1.f;
float PhysicsCalculate::groundMaterialBounce = 0.f;

void PhysicsCalculate::ResetStatics() {
    tennisMaterialBounce = 1.f;
    groundMaterialBounce = 0.f;
}

// The result lies between -90 and 90, so the quadrant is lost: (1, -1) gives -45, the same as (-1,
// 1). A zero b is handled apart to avoid the division, and (0, 0) gives 0.
float AtanRatioDegrees(float a, float b) {
    if (b == 0.f) return a > 0.f ? 90.f : (a < 0.f ? -90.f : 0.f);
    return std::atan(a / b) * kRadToDeg;
}

// The spin force is folded into gravity as g - force.y / mass, so an upward force makes the ball
// fall more slowly and a downward one faster. Topspin counts only on request: the landing
// prediction asks for it, the launch calculations do not.
float PhysicsCalculate::SpinGravity(int pattern, bool withTopspin) {
    float gs = g;
    if (pattern == TennisScript::HIT_BACKSPIN) gs = g - TennisScript::backspinAddforce.y / BallMass();
    if (withTopspin && pattern == TennisScript::HIT_TOPSPIN) gs = g - TennisScript::topspinAddforce.y / BallMass();
    return std::fmax(gs, kLeastGravity);
}

// Solves y + vy * t - gravity * t * t / 2 = 0 for the later root. From rest at height 5 with
// gravity 10, that is sqrt(100) / 10 = 1 s. The gravity must be positive.
float PhysicsCalculate::FallTime(float vy, float y, float gravity) {
    // Below the floor already: the root of the falling branch, or 0.
    return (vy + std::sqrt(std::fmax(vy * vy + 2.f * gravity * y, 0.f))) / gravity;
}

glm::vec3 PhysicsCalculate::PredictTennisLandPosition(const glm::vec3& p, const glm::vec3& v) {
    const float T = FallTime(v.y, p.y, SpinGravity(TennisScript::currentTennisFlyPattern, true));
    return {p.x + v.x * T, 0.f, p.z + v.z * T};
}

// Uses plain g, so a spin's pull is not part of this position, unlike in
// PredictTennisLandPosition.
glm::vec3 PhysicsCalculate::GetThePositionWithTimeAndVelocity(const glm::vec3& speed, const glm::vec3& p, float t) {
    glm::vec3 r = p + speed * t;
    r.y -= 0.5f * g * t * t;
    return r;
}

// The two materials are averaged. With the reset values 1 and 0 the factor is 0.5, so a ball
// arriving at y speed -8 leaves at 4; x and z pass unchanged.
glm::vec3 PhysicsCalculate::GetTennisAndGroundBounceVelocity(const glm::vec3& v) {
    return {v.x, -v.y * (tennisMaterialBounce + groundMaterialBounce) / 2.f, v.z};
}

// The plane number names the pair of axes that turns: 1 is y and z, 2 is x and z, 3 is x and y.
// The angle is in degrees. In plane 3, turning (0, 1, 0) by 90 gives (1, 0, 0). Other numbers
// return a zero vector.
glm::vec3 PhysicsCalculate::turnVector3WithTheAngle(const glm::vec3& v, float angle, int whichPlane) {
    const float phi = angle / kRadToDeg;
    const float c = std::cos(phi), s = std::sin(phi);
    switch (whichPlane) {
        case 1: return {v.x, v.y * c + v.z * s, v.z * c - v.y * s};
        case 2: return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
        case 3: return {v.x * c + v.y * s, v.y * c - v.x * s, v.z};
        default: return glm::vec3(0.f);
    }
}

PhysicsCalculate::ParabolaEquationPara PhysicsCalculate::CalculateParabolaEquation(const glm::vec3& p1,
                                                                                   const glm::vec3& p2,
                                                                                   const glm::vec3& p3) {
    // In double: the determinant of nearby depths loses everything in float.
    const double z1 = p1.z, z2 = p2.z, z3 = p3.z, y1 = p1.y, y2 = p2.y, y3 = p3.y;
    // The determinant for y = a*z*z + b*z + c through the three points, with height as a function
    // of depth. It vanishes when two depths are equal, as no such parabola exists then. For depths
    // 0, 1, 2 and heights 0, 1, 4 it is -2, and a comes out as 1.
    const double D = z2 * z2 * z3 + z1 * z1 * z2 + z1 * z3 * z3 - z2 * z3 * z3 - z1 * z2 * z2 - z1 * z1 * z3;
    if (std::fabs(D) < 1e-9) return {};
    ParabolaEquationPara r;
    r.a = static_cast<float>((y2 * z3 + y1 * z2 + z1 * y3 - z2 * y3 - z1 * y2 - y1 * z3) / D);
    r.b = static_cast<float>((z2 * z2 * y3 + z1 * z1 * y2 + y1 * z3 * z3 - y2 * z3 * z3 - y1 * z2 * z2 - z1 * z1 * y3) /
                             D);
    r.c = static_cast<float>((y1 * z2 * z2 * z3 + z1 * z1 * z2 * y3 + z1 * y2 * z3 * z3 - y1 * z2 * z3 * z3 -
                              z1 * z2 * z2 * y3 - z1 * z1 * y2 * z3) /
                             D);
    return r;
}

glm::vec3 PhysicsCalculate::VelocityThroughNet(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                               bool towardsAI) {
    const float gs = SpinGravity(TennisScript::currentTennisFlyPattern, false);
    const ParabolaEquationPara q = CalculateParabolaEquation(p1, p2, p3);
    // A flight path must open downwards; a straight or upward-opening curve cannot be flown under
    // gravity.
    if (q.a >= 0.f) return glm::vec3(0.f);
    const float yv = (4.f * q.a * q.c - q.b * q.b) / (4.f * q.a);
    // yv is the height of the top. Written as a negated comparison so that NaN is rejected too,
    // before the square root below.
    if (!(yv >= p1.y)) return glm::vec3(0.f);
    // tu is the time between the ball's height and the top. With the top 5 above the ball and
    // gravity 10 it is 1 s, so the vertical speed is 10, and a top 8 away in depth needs a z speed
    // of 8.
    const float tu = std::sqrt(2.f * (yv - p1.y) / gs);
    float vz, vy;
    if (tu == 0.f) {
        // The ball is at the top already: a fall to the net point.
        const float drop = towardsAI ? p1.y - p2.y : std::fabs(p2.y - p1.y);
        // Launched level, the ball can only fall, so the net point must lie below it.
        if (!(drop > 0.f)) return glm::vec3(0.f);
        const float td = std::sqrt(2.f * drop / gs);
        vz = (p2.z - p1.z) / td;
        vy = 0.f;
    } else {
        const float zv = -q.b / (2.f * q.a);
        const float run = std::fabs(zv - p1.z) / tu;
        if (towardsAI) {
            vz = -run;
            // Shots at the opponent travel towards -z. A top at smaller z still lies ahead, so the
            // ball starts upwards; otherwise the ball is past the top and starts downwards at the
            // same speed.
            vy = zv <= p1.z ? gs * tu : -gs * tu;
        } else {
            vz = run;
            // The same choice for the opposite direction, where a top ahead has the larger z.
            vy = zv > p1.z ? gs * tu : -gs * tu;
        }
    }
    // Without speed or distance in z the flight time would be infinite or zero, and the x speed
    // below would be useless.
    if (vz == 0.f || p1.z == p3.z) return glm::vec3(0.f);
    // The time to reach the target's depth. Dividing the x distance by it makes the ball arrive at
    // the target's x at the same moment.
    const float T = std::fabs((p1.z - p3.z) / vz);
    const glm::vec3 r{(p3.x - p1.x) / T, vy, vz};
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) ? r : glm::vec3(0.f);
}

glm::vec3 PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(const glm::vec3& p1,
                                                                                const glm::vec3& p2,
                                                                                const glm::vec3& p3) {
    return VelocityThroughNet(p1, p2, p3, true);
}

glm::vec3 PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(const glm::vec3& p1,
                                                                                  const glm::vec3& p2,
                                                                                  const glm::vec3& p3) {
    return VelocityThroughNet(p1, p2, p3, false);
}

// The lowest passing height over the net at x, for a spin. It is least at the centre and grows
// linearly to the side: half of L away from the centre adds half of rise. Beyond L the full rise
// applies.
float PhysicsCalculate::GetPassNetLowestHigh(float x, int pattern) {
    const auto& h = TennisSpace::bestHitTimePassNetHigh;
    const float h0 = pattern == TennisScript::HIT_TOPSPIN    ? h.topspinHigh
                     : pattern == TennisScript::HIT_BACKSPIN ? h.backspinHigh
                                                             : h.zhengpaiHigh;
    const float xc = TennisSpace::middleMiddle.x;
    const float L = TennisSpace::lengthBetweenHighAndLow;
    const float rise = TennisSpace::netHighest - TennisSpace::netHighLowest;
    if (x > xc + L || x < xc - L) return h0 + rise;
    return h0 + std::fabs(x - xc) * rise / L;
}

namespace {
// Where the ground line from the ball to the landing point crosses the net.
float NetCrossingX(const glm::vec3& t, const glm::vec3& l) {
    // With nearly equal depths the division would blow up, so the landing x is used. Otherwise x
    // is interpolated along the line: a net halfway between x 0 and x 4 is crossed at 2.
    if (std::fabs(l.z - t.z) < 0.1f) return l.x;
    return l.x - (l.x - t.x) * (l.z - TennisSpace::kNetZ) / (l.z - t.z);
}

// The height the launch would have at the net, or NaN when it never gets there.
float NaturalNetHeight(const glm::vec3& t, const glm::vec3& v, float gs) {
    // Both callers test the result with isfinite and turn NaN into the zero vector.
    if (v.z == 0.f) return NAN;
    const float tau = std::fabs((TennisSpace::kNetZ - t.z) / v.z);
    return t.y + v.y * tau - 0.5f * gs * tau * tau;
}
}  // namespace

glm::vec3 PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(float bestHitTime, const glm::vec3& t,
                                                              const glm::vec3& l, const glm::vec3& v) {
    const int pattern = TennisScript::currentTennisFlyPattern;
    const float xn = NetCrossingX(t, l);
    const float h = NaturalNetHeight(t, v, SpinGravity(pattern, false));
    if (!std::isfinite(h)) return glm::vec3(0.f);
    float e = GetPassNetLowestHigh(xn, pattern);
    // When the natural flight is already lower than the clearance, the minimum drops to it.
    // Outside backspin low and high are then equal and the natural height is kept. A volley keeps
    // the clearance instead.
    if (e >= h && TennisScript::playerCurrentHitMethod != TennisScript::PLAYER_HIT_METHOD_VOLLEY) e = h;
    float low = e, high = h;
    // Backspin ignores the natural height and passes in a narrow band, 0.1 to 0.2 above the
    // minimum.
    if (pattern == TennisScript::HIT_BACKSPIN) {
        low = e + 0.1f;
        high = e + 0.2f;
    }
    // The weight places the ball within the band. Timing decides while it is within
    // bestHitTimeSeperate; beyond that the strength of the player's added force does, and more
    // force means a lower ball.
    const float w = std::fabs(bestHitTime) <= bestHitTimeSeperate ? bestHitTime
                                                                   : 1.f - std::fabs(ShotInputs::playerAddForce);
    // The absolute value keeps H at or above low, even for a negative timing: low 1.2, high 2.0
    // and weight -0.5 give 1.6.
    const float H = low + std::fabs((high - low) * w);
    return GetPlayerVelocityPassNetPositionAndReachDestination(t, {xn, H, TennisSpace::kNetZ}, l);
}

glm::vec3 PhysicsCalculate::AIplayerDecideThePastNetHigh(const glm::vec3& t, const glm::vec3& l, const glm::vec3& v) {
    const int pattern = TennisScript::currentTennisFlyPattern;
    const float xn = NetCrossingX(t, l);
    const float h = NaturalNetHeight(t, v, SpinGravity(pattern, false));
    if (!std::isfinite(h)) return glm::vec3(0.f);
    float e = GetPassNetLowestHigh(xn, pattern);
    if (e >= h && pattern != TennisScript::HIT_BACKSPIN &&
        TennisScript::AIplayerCurrentHitMethod != TennisScript::AIPLAYER_HIT_METHOD_VOLLEY)
        e = h;
    // Without the hook the difficulty counts as 9.
    int d = ShotInputs::passNetHighDifficulty ? ShotInputs::passNetHighDifficulty() : 9;
    const bool returningServe = TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE ||
                                TennisState::lastCurrentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE;
    d += returningServe ? 1 : -1;
    // The share f / 10 of the way from e to h, held between 0 and 9. In a rally a difficulty of 5
    // becomes 4, so H lies 0.4 of the way up; when returning a serve it becomes 6. Backspin takes
    // 9 regardless.
    const int f = (d >= 10 || pattern == TennisScript::HIT_BACKSPIN) ? 9 : std::max(d, 0);
    const float H = e + std::fabs((h - e) * static_cast<float>(f) / 10.f);
    // A height more than 0.1 below the natural one is turned down. With e 1.0 and h 1.5, f 9 gives
    // 1.45 and goes on, while f 4 gives 1.2 and returns the zero vector.
    if (H < h - 0.1f) return glm::vec3(0.f);
    return GetAIPlayerVelocityPassNetPositionAndReachDestination(t, {xn, H, TennisSpace::kNetZ}, l);
}

// Rates how far a is short of b: 1 beyond b, falling to 0 over 3.5, flat for 1, then down to -1
// over a further 5. With b 20, a 18.25 gives 0.5, 16 gives 0, 13 gives -0.5 and 10 gives -1.
float PhysicsCalculate::BestHitTimeRadio(float a, float b) {
    if (a > b) return 1.f;
    if (a > b - 3.5f) return 1.f - (b - a) / 3.5f;
    if (a > b - 4.5f) return 0.f;
    if (a > b - 9.5f) return -((b - 4.5f) - a) / 5.f;
    return -1.f;
}

void PhysicsCalculate::SetPlayerBestHitTimeRadio() {
    const float a = GameControl::Tennis ? GameControl::Tennis->position().z : 0.f;
    GameLogic::bestHitTime = BestHitTimeRadio(a, ShotInputs::PlayerRunToDestination.z + 0.3f);
}

// Turns the finger's direction f into the serve's landing x, with L and R as the angles in degrees
// that bound the regular range. The y and z of d are kept, and d.x stays whenever the direction
// gives no usable answer.
glm::vec3 PhysicsCalculate::PlayerGetServePosition(float L, float R, const glm::vec3& f, const glm::vec3& t,
                                                   const glm::vec3& d) {
    const int pattern = TennisScript::currentTennisFlyPattern;
    const float delta = pattern == TennisScript::HIT_SERVE_BACKSPIN ? 0.3f : 0.5f;
    float x = d.x;
    // Too little sideways movement says nothing about direction, so the default x is kept.
    if (std::fabs(f.x) > 10.f) {
        // The angle is measured from the vertical and takes its sign from f.x: (20, 20) gives 45
        // and (-20, 20) gives -45. A nearly level movement counts as 90, whatever its small y is.
        float c = std::fabs(f.y) <= 10.f ? 90.f : std::fabs(AtanRatioDegrees(f.x, f.y));
        if (!(f.x > 0.f)) c = -c;
        const float Tx = TennisSpace::middleSecondTop.x, Rx = TennisSpace::rightSecondTop.x,
                    Lx = TennisSpace::leftSecondTop.x;
        if (GameRule::serve_place == GameRule::SERVE_PLACE_3_LEFT) {
            // Inside the range x moves linearly from Tx at L to delta short of Rx at R, so the
            // midpoint angle lands midway. Below L it drifts past Tx, by 0.8 at -90; above R it
            // goes past Rx, by 1 at 80 degrees.
            if (c >= L && c <= R) x = Tx - (c - L) / (R - L) * (Tx - (Rx + delta));
            else if (c < L) x = Tx + 0.8f * (L - c) / (L + 90.f);
            else x = Rx - (c - R) / (80.f - R);
        } else if (GameRule::serve_place == GameRule::SERVE_PLACE_4_RIGHT) {
            // The other box runs from delta inside Lx at angle L to Tx at R. Smaller angles go
            // past Lx and larger ones past Tx, which is how a bad direction can send the serve
            // out.
            const float x0 = Lx - delta;
            if (c > L && c < R) x = x0 + (c - L) / (R - L) * (Tx - x0);
            else if (c <= L) x = Lx + 0.8f * (L - c) / (L + 90.f);
            else x = Tx - (c - R) / (90.f - R);
        }
        // Equal bounds, or a bound that makes a divisor zero, can give infinity or NaN; the
        // default x replaces it.
        if (!std::isfinite(x)) x = d.x;
    }
    const glm::vec3 aimed{x, d.y, d.z};
    // The length of the finger's movement is handed on for the two serve patterns below, which may
    // still move the aimed point. Other patterns return it as it is.
    const float n = GameLogic::finger_para.actualLength;
    if (pattern == TennisScript::HIT_SERVE_ZHENGPAI) return ShotAiming::GetZHENGPAIserveLandPositinFromFingerDirection(aimed, t, n);
    if (pattern == TennisScript::HIT_SERVE_BACKSPIN) return ShotAiming::GetBackspinServeLandPositinFromFingerDirection(aimed, t, n);
    return aimed;
}

}  // namespace game
