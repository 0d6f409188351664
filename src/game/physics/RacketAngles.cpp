/*
 * Turns contact height, ball depth and aimed landing depth into a racket angle in degrees. A
 * stroke method picks a segment of its height curve, then adds shifts by depth, mostly looked up
 * through DepthBand. Unplayable heights leave through NoStroke, which returns 0 and also clears
 * StrokePlanner's shared player velocity, so asking for an angle can have a side effect. The flat
 * stroke hands high contacts to the smash method. The two serve methods share Timing and write
 * their grade straight into GameLogic::bestHitTime.
 */
#include "game/physics/RacketAngles.h"

#include <cmath>

#include "game/match/GameLogic.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/StrokePlanner.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
constexpr float nh = TennisSpace::netHigh;
constexpr float zn = TennisSpace::kNetZ;
constexpr float kServiceBottom = 20.14277f, kBaseBottom = 25.62821f;
constexpr float kServiceTop = 7.443431f, kBaseTop = 1.958544f;

// A contact too low (or, for the flat stroke, too high) is no stroke at all.
float NoStroke() {
    StrokePlanner::playerRacketHitVelocity = glm::vec3(0.f);
    return 0.f;
}

bool In(float z, float lo, float hi) { return z >= lo && z <= hi; }

// Term of depth band 1 to 5.
float BandTerm(int band, const float (&terms)[5]) { return terms[band - 1]; }

// A landing point within 0.1 of the origin counts as none aimed, and the landing shift is then
// skipped.
bool HasLanding(const glm::vec3& L) { return glm::length(L) >= 0.1f; }
}  // namespace

// The ranges include both ends and are tested from the net outwards, so a depth on a shared edge
// takes the lower band. Depth 17 gives band 2, 19 gives 3, 22 gives 4 and 26 gives 5.
int RacketAngles::DepthBand(float z, bool volley) {
    if (volley) {
        if (In(z, 11.50601f, 16.05229f)) return 1;
        if (In(z, 16.05229f, 17.82401f) || In(z, 9.73429f, 11.50601f)) return 2;
    } else {
        if (In(z, 12.50601f, 15.05229f)) return 1;
        if (In(z, 15.05229f, 17.82401f) || In(z, 9.73429f, 12.50601f)) return 2;
    }
    if (In(z, 17.82401f, kServiceBottom) || In(z, kServiceTop, 9.73429f)) return 3;
    if (In(z, kServiceBottom, kBaseBottom) || In(z, kBaseTop, kServiceTop)) return 4;
    return 5;
}

// The height branches run from the highest down, each relying on the earlier ones to have ruled
// out higher contacts.
float RacketAngles::BlockSetAngle(const glm::vec3& P) {
    const float y = P.y, z = P.z;
    float a;
    if (y <= 0.1098967f) return NoStroke();
    if (y > 2.66f) a = 99.f;
    else if (y > nh + 0.65f) a = 96.f + 4.f * (y - (nh + 0.65f)) / (2.66f - (nh + 0.65f));
    else if (y >= nh + 0.5f) a = 96.f + 3.f * (y - (nh + 0.5f)) / 0.15f;
    else a = 75.f + 27.f * (y - 0.1098967f) / (nh + 0.5f - 0.1098967f);
    // The depth shift takes 4 degrees off at the net, shrinking to 0 at the service line, then
    // grows again to 1 degree off at the baseline and keeps growing behind it.
    const float span = kServiceBottom - zn;
    if (In(z, zn, kServiceBottom)) a -= 4.f * std::fabs((kServiceBottom - z) / span);
    else if (z >= kServiceBottom) a -= std::fabs((z - kServiceBottom) / (kBaseBottom - kServiceBottom));
    else if (In(z, kServiceTop, zn)) a -= 4.f * std::fabs((kServiceTop - z) / span);
    else a -= std::fabs((z - kServiceTop) / (kBaseTop - kServiceTop));
    return a;
}

float RacketAngles::VolleySetAngle(const glm::vec3& P, const glm::vec3& L) {
    const float y = P.y;
    float a;
    if (y <= 0.15f) return NoStroke();
    if (y > 1.592027f) a = 95.f;
    else if (y > nh + 0.25f) a = 88.f + 6.f * (y - (nh + 0.25f)) / (1.592027f - (nh + 0.25f));
    else if (y >= nh + 0.1f) a = 90.f;
    else a = 77.5f + 8.f * (y - 0.15f) / (nh + 0.1f - 0.15f);
    // Distance from the net without its sign, so both halves of the court share the same formulas.
    const float w = std::fabs(P.z - zn);
    const float v1 = 16.05229f - zn;
    switch (DepthBand(P.z, true)) {
        // Band 1 takes off 5.5 degrees at the net and 1.5 at its outer edge; band 2 goes from 3
        // off at its inner edge to 1 off at its outer edge.
        case 1: a -= 5.5f - 4.f * w / v1; break;
        case 2: a += -3.f + 2.f * std::fabs(w - v1) / 1.7717209f; break;
        case 3: a += -2.f + std::fabs(w - (kServiceBottom - zn)) / (kServiceBottom - 17.82401f); break;
        case 4: a -= 0.3f; break;
        default: a -= 0.1f; break;
    }
    if (HasLanding(L)) a += BandTerm(DepthBand(L.z, true), {-2.5f, -2.f, -1.5f, -1.f, -0.5f});
    return a;
}

// The ball's band and the landing band add up: a ball at depth 22 (band 4, -1) aimed at depth 19
// (band 3, -1.5) lowers the height curve by 2.5 degrees.
float RacketAngles::TopspinSetAngle(const glm::vec3& P, const glm::vec3& L) {
    const float y = P.y;
    float a;
    if (y <= 0.2598967f) return NoStroke();
    if (y > 2.658427f) a = 93.f;
    else if (y > nh + 0.5f) a = 87.f + 5.f * (y - (nh + 0.5f)) / (2.658427f - (nh + 0.5f));
    else if (y >= nh + 0.15f) a = 85.f + 4.f * (y - (nh + 0.15f)) / 0.35f;
    else a = 82.f + 4.f * (y - 0.2598967f) / (nh + 0.15f - 0.2598967f);
    a += BandTerm(DepthBand(P.z), {-3.5f, -2.f, -1.5f, -1.f, -0.5f});
    if (HasLanding(L)) a += BandTerm(DepthBand(L.z), {-3.f, -2.f, -1.5f, -0.5f, 0.f});
    return a;
}

float RacketAngles::BackspinSetAngle(const glm::vec3& P, const glm::vec3& L) {
    const float y = P.y;
    float a;
    if (y <= 0.2598967f) return NoStroke();
    if (y > 2.658427f) a = 90.f;
    else if (y > nh + 0.5f) a = 85.f + 3.f * (y - (nh + 0.5f)) / (2.658427f - (nh + 0.5f));
    else a = 81.f + 9.5f * (y - 0.2598967f) / (nh + 0.55f - 0.2598967f);
    a += BandTerm(DepthBand(P.z), {-1.f, -0.9f, -0.8f, -0.5f, -0.2f});
    if (HasLanding(L)) a += BandTerm(DepthBand(L.z), {-0.2f, -0.2f, -0.5f, -0.5f, -0.5f});
    return a;
}

// For an opponent's contact at height 1.0 and depth 22 aimed at depth 19, below smash height, e is
// 83 + 4 * 0.3 / 0.35 = 86.4, the ball's depth adds 0.5 and the landing band takes 2, giving about
// 84.9.
float RacketAngles::ZhengPaiSetAngle(const glm::vec3& P, const glm::vec3& L, const glm::vec3& playerPosition,
                                     const glm::vec3& fingerDirection, bool isPlayer) {
    const float y = P.y;
    const auto& hh = TennisSpace::game_hit_fail_high;
    if (y < 0.26f || y > hh.highPressurePassNetHigh) return NoStroke();
    // Smash heights return here, so landing point, swipe and finger speed have no influence on
    // them.
    if (y > hh.highPressureLowLowestHigh) return HighPressureSetRacketAgle(P, playerPosition, TennisScript::HIT_ZHENGPAI);
    float e;
    if (y > 1.5f) e = 91.f + 5.f * (y - 1.5f) / (1.98f - 1.5f);
    else if (y > 1.35f) e = 88.f + 2.f * (y - 1.35f) / 0.14999998f;
    else if (y > 1.15f) e = 86.f + 3.5f * (y - 1.15f) / 0.20000005f;
    else if (y > 1.05f) e = 85.f + 4.f * (y - 1.05f) / 0.10000002f;
    else if (y > 0.7f) e = 83.f + 4.f * (y - 0.7f) / 0.34999996f;
    else if (y > 0.5f) e = 78.f + 3.f * (y - 0.5f) / 0.19999999f;
    else e = 76.f + 3.f * (y - 0.5f) / 0.24000001f;

    // Runs from 0 at height 0.26 to 1 at 1.98; it scales the height share of the depth shift and
    // is not clamped.
    const float h = (y - 0.26f) / (1.98f - 0.26f);
    const bool swiped = glm::length(fingerDirection) > 10.f;
    const float z = P.z;
    const int band = DepthBand(z);
    // The part of band 4 next to the service line has its own shift, so its range test has to come
    // before the plain band 4 test.
    float a;
    if (band == 1) a = e + 3.f + 4.f * h;
    else if (band == 2) a = e + 2.f + 4.f * h;
    else if (band == 3) a = e + 1.5f + (swiped ? 3.f * h : 0.f);
    else if (In(z, kServiceBottom, 21.89837f) || In(z, 5.65993f, kServiceTop)) a = e + 0.6f + (swiped ? 0.5f * h : 0.f);
    else if (band == 4) a = e + 0.5f;
    else a = e - 0.5f;

    if (HasLanding(L)) {
        const int lb = DepthBand(L.z);
        if (lb == 1) a -= 4.f;
        else if (lb == 2) a -= 3.f;
        else if (lb == 3) a -= 2.f;
        else if (In(L.z, kServiceBottom, 22.88549f) || In(L.z, 4.700987f, kServiceTop)) a -= 0.8f;
        // Finger speed adds up to 1 degree for the player only: 5 adds nothing, 10 adds 0.5, and
        // 15 or more adds 1.
        const float s = GameLogic::finger_para.speed;
        if (isPlayer && s >= 5.f) a += s > 15.f ? 1.f : (s - 5.f) / 10.f;
    }
    return a;
}

// Base angle from the player's distance to the net, then shifts from the ball's height and the
// ball's depth.
float RacketAngles::HighPressureSetRacketAgle(const glm::vec3& P, const glm::vec3& playerPosition, int hitMethod) {
    const float dz = zn - playerPosition.z;
    float a = 0.f;
    if (dz != 0.f) {
        const bool slice = hitMethod == TennisScript::HIT_BACKSPIN;
        const float A = slice ? 92.f : 93.f, C = slice ? 97.f : 98.f;
        // Within 7 units of the net the angle climbs from A to C: a flat smash from 3.5 away gets
        // 93 + 5 * 0.5 = 95.5. From 7 or farther it is A - 3, here 90.
        a = std::fabs(dz) < 7.f ? A + (C - A) * (7.f - std::fabs(dz)) / 7.f : A - 3.f;
    }
    const float y = P.y;
    if (y > 3.2f) a += 3.f;
    else if (y >= 2.1f) a += 3.f * (y - 2.1f) / 1.1000001f;
    if (y >= TennisSpace::game_hit_fail_high.highPressureLowLargestHigh) a += 2.f;
    return a + BandTerm(DepthBand(P.z), {-0.8f, -2.f, -3.f, -4.f, -5.f});
}

namespace {
struct ServeTiming {
    float top;    // the top of the toss
    float ratio;  // 0 at the lowest full serve height, 1 at the top
};
// The top follows from energy, so it comes out the same on the way up and down: at height 2.5 with
// speed 2 either way it is about 2.7. A toss whose top does not clear the lowest full height gets
// ratio 1 instead of a division by zero or less.
ServeTiming Timing(const glm::vec3& P, const glm::vec3& V) {
    const float H3 = TennisSpace::game_hit_fail_high.serveLowestHigh;
    const float A = P.y + V.y * V.y / (2.f * PhysicsCalculate::g);
    const float span = A - H3;
    return {A, span > 0.f ? (P.y - H3) / span : 1.f};
}
// A rising ball was met too early (-1); a falling or resting one too late (1).
float EarlyOrLate(float vy) { return vy > 0.f ? -1.f : 1.f; }
}  // namespace

float RacketAngles::ServeZhengpaiSetAngle(const glm::vec3& P, const glm::vec3& V) {
    const auto& hh = TennisSpace::game_hit_fail_high;
    const float y = P.y;
    float& best = GameLogic::bestHitTime;
    best = 1.f;
    if (y < hh.serveHitNetLowestHigh) {
        best = EarlyOrLate(V.y);
        return 0.f;
    }
    if (y < lowestHitHifh) {
        best = EarlyOrLate(V.y);
        return 90.f;
    }
    if (y < hh.serveLowestHigh) {
        best = 1.f;
        return 80.f + 2.f * (y - lowestHitHifh) / (hh.serveLowestHigh - lowestHitHifh);
    }
    const ServeTiming t = Timing(P, V);
    // Within 0.0045 of the top means a vertical speed under about 0.3.
    if (y >= t.top - 0.0045f) {
        best = 0.f;
        return serveBestAngle;
    }
    // The grade is negative before the top and positive after it: ratio 0.75 gives -0.25 rising
    // and 0.25 falling, with an angle of 95 in both cases.
    best = V.y < 0.f ? 1.f - t.ratio : t.ratio - 1.f;
    return 89.f + 8.f * t.ratio;
}

float RacketAngles::ServeBackspinSetAngle(const glm::vec3& P, const glm::vec3& V) {
    const auto& hh = TennisSpace::game_hit_fail_high;
    const float y = P.y;
    float& best = GameLogic::bestHitTime;
    if (y < hh.serveHitNetLowestHigh) {
        best = EarlyOrLate(V.y);
        return 0.f;
    }
    if (y > hh.serveHitNetLowestHigh && y < hh.serveLowestHigh) {
        best = EarlyOrLate(V.y);
        return 91.f;
    }
    const ServeTiming t = Timing(P, V);
    // This margin is wider than the flat serve's: 0.05 below the top allows a vertical speed of
    // nearly 1.
    if (y >= t.top - 0.05f) {
        best = 0.f;
        return 95.f;
    }
    best = V.y < 0.f ? 1.f - t.ratio : t.ratio - 1.f;
    return 88.f + 6.f * t.ratio;
}

}  // namespace game
