/*
 * Turns a finished swipe into a landing point on the far half of the court, in steps that build on
 * each other: the swipe's length, direction and speed pick the fly pattern, its slant picks a
 * point across the court, and its length against a per-pattern reference then moves that point
 * along the ball's ground line. Far means smaller z and left means larger x throughout, so angles
 * measured from -z are negative to the left. Cross-court aims become an angle that is cut with a
 * circle about Tp(), while down-the-line aims are eased straight between fixed points. The miss
 * counters and the current hit method are shared state, so the same swipe can give different
 * results on different calls.
 */
#include "game/physics/ShotAiming.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "game/match/GameLogic.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&ShotAiming::ResetStatics);
constexpr float kDegToRad = 0.017453292f;

using TS = TennisSpace;
const glm::vec3& Lp() { return TS::leftSecondTop; }
const glm::vec3& Rp() { return TS::rightSecondTop; }
const glm::vec3& Tp() { return TS::middleSecondTop; }
// This sits exactly one kDepthStep beyond Tp(), because kDepthStep is half the distance from
// middleSecondTop to middleTop.
glm::vec3 Mp() { return (TS::middleSecondTop + TS::middleTop) * 0.5f; }
// Both constants are computed once at start-up, whereas the accessors above read the court points
// on each call. The points must hold their values by then, and changing them later would not alter
// the radius or the step.
const float kR0 = TS::leftSecondTop.x - TS::middleSecondTop.x;  // the aiming circle's radius
const float kDepthStep = (TS::middleSecondTop.z - TS::middleTop.z) / 2.f;

float CosDeg(float d) { return std::cos(d * kDegToRad); }
float SinDeg(float d) { return std::sin(d * kDegToRad); }
}  // namespace

float ShotAiming::p_theoratical_out, ShotAiming::p_theoratical_out_middle, ShotAiming::p_theoratical_out_edge;
// The counters belong to the angle bands, not to a stroke: left and right, and both band tables,
// share the same pairs.
int ShotAiming::outCount, ShotAiming::hitCount, ShotAiming::outCount_middle, ShotAiming::hitCount_middle,
    ShotAiming::outCount_edge, ShotAiming::hitCount_edge;

void ShotAiming::ResetStatics() {
    p_theoratical_out = 0.02f;
    p_theoratical_out_middle = 0.05f;
    p_theoratical_out_edge = 0.1f;
    outCount = hitCount = outCount_middle = hitCount_middle = outCount_edge = hitCount_edge = 0;
}
// Fills in the chances at start-up. Until this has run they are zero, and DrawMiss with p = 0
// cannot produce a miss.
static const bool kInitialised = (ShotAiming::ResetStatics(), true);

// The order of the tests matters. The zero-time test protects the division, and the upward test
// comes before speed, so a fast swipe that is not upward is still backspin. The speed limit
// depends on the swipe's side: a length of 2.6 over a touch time of 0.2 gives 13, which is topspin
// when direction.x is negative but HIT_ZHENGPAI otherwise.
int ShotAiming::GetTennisFlyPattern() {
    const auto& f = GameLogic::finger_para;
    if (f.actualLength < 0.2f || f.touchTime == 0.f) return TennisScript::HIT_TOUCH_NO_MOVE;
    if (!f.fingerTouchUp) return TennisScript::HIT_BACKSPIN;
    const float speed = f.actualLength / f.touchTime;
    return speed > (f.direction.x < 0.f ? 11.5f : 14.5f) ? TennisScript::HIT_TOPSPIN : TennisScript::HIT_ZHENGPAI;
}

float ShotAiming::FingerLengthBase(int flyPattern) {
    switch (flyPattern) {
        case TennisScript::HIT_ZHENGPAI: return 1.4f;
        case TennisScript::HIT_TOPSPIN: return 1.f;
        case TennisScript::HIT_BACKSPIN: return 2.f;
        case TennisScript::HIT_SERVE_ZHENGPAI: return 1.2f;
        case TennisScript::HIT_SERVE_BACKSPIN: return 1.7f;
        default: return 0.f;
    }
}

// The 0 returned for other patterns makes ServeDepth and StrokeDepth hand back their target
// unchanged, since both need a reference above 0.01 to divide by.
float ShotAiming::FingerLengthReference(int flyPattern) {
    const float base = FingerLengthBase(flyPattern);
    switch (flyPattern) {
        case TennisScript::HIT_ZHENGPAI: return ShotInputs::zhengPaiFingerLengthAdd + base;
        case TennisScript::HIT_TOPSPIN: return ShotInputs::TopspinFingerLengthAdd + base;
        case TennisScript::HIT_BACKSPIN: return ShotInputs::BackspinFingerLengthAdd + base;
        case TennisScript::HIT_SERVE_ZHENGPAI: return ShotInputs::zhengPaiServeFingerLengthAdd + base;
        case TennisScript::HIT_SERVE_BACKSPIN: return ShotInputs::backspinServeFingerLengthAdd + base;
        default: return 0.f;
    }
}

namespace {
glm::vec3 ServeDepth(const glm::vec3& D, const glm::vec3& t, float n, float a, float s) {
    if (!(a > 0.01f)) return D;
    const float k = (n - a) / a * s;
    if (std::fabs(t.x - D.x) < 0.5f) return {D.x, D.y, D.z - k};
    const float phi = AtanRatioDegrees(D.x - t.x, D.z - t.z);
    return {D.x - k * SinDeg(phi), D.y, D.z - k * CosDeg(phi)};
}
}  // namespace

glm::vec3 ShotAiming::GetZHENGPAIserveLandPositinFromFingerDirection(const glm::vec3& D, const glm::vec3& t, float n) {
    return ServeDepth(D, t, n, FingerLengthReference(TennisScript::HIT_SERVE_ZHENGPAI), 1.2f);
}

glm::vec3 ShotAiming::GetBackspinServeLandPositinFromFingerDirection(const glm::vec3& D, const glm::vec3& t, float n) {
    return ServeDepth(D, t, n, FingerLengthReference(TennisScript::HIT_SERVE_BACKSPIN), 1.f);
}

// Works on the ground plane, ignoring y, and gives 0 when either vector has no horizontal length.
// The clamp keeps rounding from pushing the cosine past 1, where acos would return NaN. The cross
// product sets the sign: from -z towards +x is negative.
float ShotAiming::GetTheAngleWithNegative(const glm::vec3& u, const glm::vec3& v) {
    const glm::vec2 a(u.x, u.z), b(v.x, v.z);
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0.f || lb <= 0.f) return 0.f;
    const float angle = std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)) / kDegToRad;
    return u.x * v.z - u.z * v.x > 0.f ? -angle : angle;
}

// Maps the swipe angle linearly so that lmfd gives the angle to leftMax and rmfd the angle to
// rightMax. With limits of -90 and 90 and court angles of -20 and 30, a swipe angle of 0 gives 5,
// not 0. Swipe angles past the limits are extrapolated, not clamped. A flat swipe goes straight to
// one extreme, which avoids dividing by f.y.
float ShotAiming::GetTheAngleByFingerDirection(const glm::vec3& f, const glm::vec3& t, const glm::vec3& leftMax,
                                               const glm::vec3& middle, const glm::vec3& rightMax, float lmfd,
                                               float rmfd) {
    if (glm::length(f) < 10.f) return 0.f;
    const float Al = GetTheAngleWithNegative(middle - t, leftMax - t);
    const float Ar = GetTheAngleWithNegative(middle - t, rightMax - t);
    if (std::fabs(f.y) < 0.001f) return f.x > 0.f ? Ar : Al;
    if (rmfd == lmfd) return Al;
    const float alpha = AtanRatioDegrees(f.x, f.y);
    return Al + (Ar - Al) * (alpha - lmfd) / (rmfd - lmfd);
}

glm::vec3 ShotAiming::CircleTarget(float theta, const glm::vec3& t, const CircleAim& aim) {
    const glm::vec3& T = Tp();
    // The clamp acts on fallback points alone; a real meeting with the circle is returned as it
    // is.
    auto fallback = [&](float x) {
        if (aim.clamp) {
            if (x > aim.clampLeftAt) x = aim.clampLeftTo;
            else if (x < aim.clampRightAt) x = aim.clampRightTo;
        }
        return glm::vec3(x, 0.f, aim.zFallback);
    };
    // Near straight ahead the slope k below would grow without bound, so x is held at the ball's
    // and the circle is solved for z directly.
    if (std::fabs(theta) < 0.1f) {
        const float under = aim.rho2 - (t.x - T.x) * (t.x - T.x);
        // Beyond the circle's reach straight ahead: the fallback depth.
        if (t.x > aim.xHi || t.x < aim.xLo || under < 0.f) return {t.x, 0.f, aim.zFallback};
        return {t.x, 0.f, T.z - std::sqrt(under)};
    }
    const float tanTheta = std::tan(theta * kDegToRad);
    const float k = 1.f / tanTheta;
    // A nearly sideways aim never meets the circle: the side the angle points to.
    if (!std::isfinite(k) || std::fabs(k) < 1e-4f) return fallback(theta < 0.f ? aim.xHi : aim.xLo);
    // The aim line is z = k * x + m; putting x = (z - m) / k into the circle's equation gives a
    // quadratic in z. With T at the origin, rho2 = 25, the ball at (7, 8) and k = 1, m is 1, A =
    // 2, B = -2, C = -24 and disc = 196.
    const float m = t.z - k * t.x;
    const float A = 1.f / (k * k) + 1.f;
    const float B = -2.f * (T.x / k + T.z + m / (k * k));
    const float C = T.z * T.z + (T.x + m / k) * (T.x + m / k) - aim.rho2;
    const float disc = B * B - 4.f * A * C;
    if (disc >= 0.f) {
        // The smaller root is the far side of the circle. In the example above it gives z = (2 -
        // 14) / 4 = -3 and x = -4, rather than the near crossing at (3, 4). A is at least 1, so
        // the division holds.
        const float z = (-B - std::sqrt(disc)) / (2.f * A);
        return {(z - m) / k, 0.f, z};
    }
    // The line misses the circle, so the target is where it crosses the fallback depth.
    return fallback((aim.zFallback - m) / k);
}

namespace {
ShotAiming::CircleAim PlainAim(const glm::vec3& left, const glm::vec3& middle, const glm::vec3& right, float rho2) {
    return {rho2, right.x, left.x, middle.z, false, 0.f, 0.f, 0.f, 0.f};
}
}  // namespace

glm::vec3 ShotAiming::NewGetTheInsideTennisCourtDestination(float angleFinger, const glm::vec3& t,
                                                            const glm::vec3& left, const glm::vec3& middle,
                                                            const glm::vec3& right) {
    // The finger angle is added to the direction from ball to middle, so an angle of 0 aims at the
    // middle from wherever the ball is.
    const float theta = GetTheAngleWithNegative({0.f, 0.f, -1.f}, middle - t) + angleFinger;
    return CircleTarget(theta, t, PlainAim(left, middle, right, kR0 * kR0));
}

glm::vec3 ShotAiming::NewGetTheInsideTennisCourtDestinationForBlock(float angleFinger, const glm::vec3& t,
                                                                    const glm::vec3& left, const glm::vec3& middle,
                                                                    const glm::vec3& right) {
    const float theta = GetTheAngleWithNegative({0.f, 0.f, -1.f}, middle - t) + angleFinger;
    // The smaller circle brings a blocked ball down shorter than the plain version does for the
    // same angle.
    CircleAim aim = PlainAim(left, middle, right, kR0 * kR0 - 5.f);
    aim.clamp = true;
    aim.clampLeftAt = TS::leftTop.x - 0.2f;
    aim.clampLeftTo = TS::leftTop.x - 0.5f;
    aim.clampRightAt = TS::rightTop.x + 0.5f;
    aim.clampRightTo = TS::rightTop.x + 0.5f;
    return CircleTarget(theta, t, aim);
}

// The first draw of a band after a reset cannot miss while p is below 1: with out = hit = 0 a
// candidate gives q = 1 / 1 = 1, and p < 1 rejects it. From then on hit stays ahead of out, q is 0
// and each candidate becomes a miss. The hit counter grows on every draw, misses included.
bool ShotAiming::DrawMiss(float p, int& out, int& hit) {
    const int n = eng::Random::Range(0, 100);
    const bool candidate = p > static_cast<float>(n) / 100.f;
    // Integer division on purpose: 1 only while every earlier shot of the band missed.
    const int q = (out + (candidate ? 1 : 0)) / (hit + 1);
    const bool miss = candidate && !(p < static_cast<float>(q));
    if (miss) ++out;
    ++hit;
    return miss;
}

// Holds what differs between the strokes that share BandTarget. The limit a2 must stay 15 above
// a1, because the middle band's easing divides by a fixed 15; another gap would make the angle
// jump at a2.
struct ShotAiming::BandTable {
    glm::vec3 flatLeft, flatRight;  // a swipe with no height
    float width;                    // of the same-side bands
    float a1, a2;                   // cross-court band limits
    glm::vec3 leftRef, rightRef;
    float radius;
};

// Call once per shot, since the outer bands draw a random number and advance the counters. A swipe
// that is short or has hardly any sideways part aims at the middle.
glm::vec3 ShotAiming::BandTarget(const glm::vec3& f, const glm::vec3& t, const BandTable& tb) {
    const glm::vec3 M = Mp();
    if (glm::length(f) < 10.f || std::fabs(f.x) < 2.f) return M;
    if (std::fabs(f.y) < 0.001f) return f.x > 0.f ? tb.flatRight : tb.flatLeft;
    const float alpha = AtanRatioDegrees(f.x, f.y);
    const float xc = TS::middleMiddle.x;
    const float w = tb.width;

    // Ball and swipe are on the same side, so the shot goes down the line. Up to 45 degrees x
    // slides from the middle to 0.35 inside Lp().x at depth z0. From 45 to 70 the point comes
    // forward by w, and from 70 to 90 it goes back to z0. The easing curves meet at each limit, so
    // the target does not jump.
    if (alpha <= 0.f && t.x >= xc) {
        const float c = Lp().x - 0.35f, z0 = Lp().z - w;
        if (alpha > -45.f) return {c - std::fabs(M.x - c) * CosDeg(std::fabs(alpha) / 45.f * 90.f), 0.f, z0};
        if (alpha > -70.f) return {c, 0.f, z0 + w * (1.f - CosDeg((-45.f - alpha) / 25.f * 90.f))};
        const bool miss = DrawMiss(p_theoratical_out_edge, outCount_edge, hitCount_edge);
        // A miss shifts x by 0.7, from 0.35 inside Lp().x to 0.35 outside it.
        return {miss ? c + 0.7f : c, 0.f, z0 + w * (1.f - SinDeg((-70.f - alpha) / 20.f * 90.f))};
    }
    if (alpha >= 0.f && t.x <= xc) {
        const float c = Rp().x + 0.35f, z0 = Rp().z - w;
        if (alpha < 45.f) return {c + std::fabs(M.x - c) * CosDeg(alpha / 45.f * 90.f), 0.f, z0};
        if (alpha < 70.f) return {c, 0.f, z0 + w * (1.f - CosDeg((alpha - 45.f) / 25.f * 90.f))};
        const bool miss = DrawMiss(p_theoratical_out_edge, outCount_edge, hitCount_edge);
        return {miss ? c - 0.7f : c, 0.f, z0 + w * (1.f - SinDeg((alpha - 70.f) / 20.f * 90.f))};
    }

    // Cross-court: an aim angle from the middle direction.
    const bool left = alpha < 0.f;
    // An angle of exactly 0 was handled by one of the branches above, whichever side the ball is
    // on, so alpha has a real sign here.
    const float side = left ? -1.f : 1.f;
    const float beyond = alpha * side;  // 0 to 90 into the side
    const glm::vec3 corner = left ? TS::secondLeftTop : TS::secondRightTop;
    const float l0 = GetTheAngleWithNegative(M - t, corner - t);
    const float l1 = GetTheAngleWithNegative(M - t, (left ? tb.leftRef : tb.rightRef) - t);
    bool miss = false;
    float l;
    // The aim angle grows linearly to the corner at a1, eases on to the reference point at a2,
    // then eases back to the corner at 90. With a1 = 45, a swipe at 22.5 degrees gives half of l0.
    if (beyond < tb.a1) {
        l = beyond * l0 / tb.a1;
    } else if (beyond < tb.a2) {
        miss = DrawMiss(p_theoratical_out_middle, outCount_middle, hitCount_middle);
        l = l0 + (l1 - l0) * (1.f - CosDeg((beyond - tb.a1) / 15.f * 90.f));
    } else {
        miss = DrawMiss(p_theoratical_out, outCount, hitCount);
        l = l1 - (l1 - l0) * SinDeg((beyond - tb.a2) / (90.f - tb.a2) * 90.f);
    }
    const float theta = l + GetTheAngleWithNegative({0.f, 0.f, -1.f}, M - t);
    if (miss) {
        // A miss lands where the aim line crosses 0.3 outside the side point. The larger z wins
        // below, so the ball goes wide but no deeper than 0.2 beyond middleTop.
        const float xm = theta < 0.f ? Lp().x + 0.3f : Rp().x - 0.3f;
        const float tanTheta = std::tan(theta * kDegToRad);
        const float limit = TS::middleTop.z - 0.2f;
        const float zm = std::fabs(tanTheta) < 1e-6f ? limit : t.z + (xm - t.x) / tanTheta;
        return {xm, 0.f, std::fmax(limit, zm)};
    }
    CircleAim aim{tb.radius * tb.radius, Rp().x, Lp().x, M.z, true, Lp().x - 0.5f, Lp().x - 0.5f, Rp().x + 0.5f,
                  Rp().x + 0.5f};
    return CircleTarget(theta, t, aim);
}

glm::vec3 ShotAiming::New2GetTheInsideTennisCourtDestination(const glm::vec3& f, const glm::vec3& t, float, float) {
    const float xc = TS::middleMiddle.x;
    // The circle shrinks by whatever playerAddForce lacks of 0.4: a value of 0.1 takes 0.3 off the
    // radius, and 0.4 or more leaves it whole.
    const BandTable table{Lp(), Rp(), std::fabs(Lp().x - xc) + 0.5f, 45.f, 60.f, Lp(), Rp(),
                          kR0 - std::fmax(0.4f - ShotInputs::playerAddForce, 0.f)};
    return BandTarget(f, t, table);
}

glm::vec3 ShotAiming::NewGetTheInsideTennisCourtDestinationForBackspin(const glm::vec3& f, const glm::vec3& t, float,
                                                                       float) {
    const float xc = TS::middleMiddle.x;
    const glm::vec3 M = Mp();
    // Backspin takes its side points at the middle's depth, so both its flat swipes and its widest
    // cross-court angles refer to that depth.
    const glm::vec3 left{Lp().x, 0.f, M.z}, right{Rp().x, 0.f, M.z};
    const BandTable table{left, right, std::fabs(Lp().x - xc), 50.f, 65.f, left, right, kR0};
    return BandTarget(f, t, table);
}

// Shortens or deepens P by the swipe's relative distance from the reference a. Half the reference
// pulls the target back by half of k, and one and a half times it adds half a kDepthStep. The
// factor k matters for short swipes alone, with kShort for targets beyond Tp() and kLong for
// nearer ones.
glm::vec3 ShotAiming::StrokeDepth(const glm::vec3& P, const glm::vec3& t, float n, float a, float kShort,
                                  float kLong, float e) {
    if (!(a > 0.01f)) return P;
    const float k = P.z < Tp().z ? kShort : kLong;
    const float delta = n < a ? -(a - n) * k / a : (n - a) * kDepthStep / a;
    if (std::fabs(t.x - P.x) < 0.5f) return {P.x, 0.f, P.z - delta};
    // Along the ground line from the ball through the target, away from the player.
    glm::vec2 u(P.x - t.x, P.z - t.z);
    const float len = glm::length(u);
    if (len <= 0.f) return P;
    u /= len;
    // Afterwards u.y is zero or negative, so a positive delta means deeper wherever P lies
    // relative to the ball.
    if (u.y > 0.f) u = -u;  // point towards the far end
    glm::vec2 S(P.x, P.z);
    // For a ball struck at or above this height the target first comes e nearer in z. Dividing by
    // u.y scales the step so that it stays on the ball's line.
    if (t.y >= TS::game_hit_fail_high.highPressureLowLowestHigh && u.y != 0.f) S += u * (e / u.y);
    const glm::vec2 r = S + u * (delta > 0.f ? std::fabs(delta) : -std::fabs(delta));
    return {r.x, 0.f, r.y};
}

namespace {
// Scales the short-swipe pull-back with the target's distance beyond the service line. For
// HIT_ZHENGPAI a ratio of 0 gives 0.7, and a ratio of 1, at 4.2 away, gives h - 2, the same as its
// kLong.
float DepthRatio(const glm::vec3& P) { return std::fabs(P.z - Tp().z) / 4.2f; }
}  // namespace

glm::vec3 ShotAiming::GetZHENGPAILandPositinFromFingerDirection(const glm::vec3& P, const glm::vec3& t, float n) {
    // Without this a touch that barely moved would count as a very short swipe and lose almost the
    // full pull-back.
    if (n < 0.2f) return P;
    // Read from shared state, so the hit method must be set before the depth is worked out. Volley
    // and block use fixed references that leave out the screen's own add.
    const int method = TennisScript::playerCurrentHitMethod;
    const float a = method == TennisScript::PLAYER_HIT_METHOD_VOLLEY  ? 1.9f
                    : method == TennisScript::PLAYER_HIT_METHOD_BLOCK ? 1.6999999f
                                                                      : FingerLengthReference(TennisScript::HIT_ZHENGPAI);
    const float h = kDepthStep;
    return StrokeDepth(P, t, n, a, (h - 2.7f) * DepthRatio(P) + 0.7f, h - 2.f, 1.f);
}

glm::vec3 ShotAiming::GetTopspinLandPositinFromFingerDirection(const glm::vec3& P, const glm::vec3& t, float n) {
    if (n < 0.2f) return P;
    const int method = TennisScript::playerCurrentHitMethod;
    const bool close = method == TennisScript::PLAYER_HIT_METHOD_VOLLEY || method == TennisScript::PLAYER_HIT_METHOD_BLOCK;
    const float a = close ? 1.f : FingerLengthReference(TennisScript::HIT_TOPSPIN);
    const float h = kDepthStep;
    return StrokeDepth(P, t, n, a, (h - 0.7f) * DepthRatio(P) + 0.7f, h - 1.f, 1.f);
}

// There is no minimum swipe here: a length of 0 pulls the target back by the full factor. That
// factor reaches 2.5 * h, so backspin length changes depth far more than in the other strokes.
glm::vec3 ShotAiming::GetBackspinLandPositinFromFingerDirection(const glm::vec3& P, const glm::vec3& t, float n) {
    const float h = kDepthStep;
    return StrokeDepth(P, t, n, FingerLengthReference(TennisScript::HIT_BACKSPIN), (2.5f * h - 0.7f) * DepthRatio(P) + 0.7f,
                       2.5f * h, 1.7f);
}

}  // namespace game
