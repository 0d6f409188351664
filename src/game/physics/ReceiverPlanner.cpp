/*
 * Decides where the receiver should meet an incoming ball and with which kind of stroke. The
 * public entry points gather one side's data into a Side and pass it to shared code. Plan tries a
 * smash first, then chooses between block, volley and a stroke after the bounce by the stand area,
 * which has to be set beforehand. StateAtLine, NearestTrackPoint and RacketImpact's landing
 * prediction supply the flight geometry. Results are contact points at height 0, while the chosen
 * stroke is written through Side::method into TennisScript's shared hit method.
 */
#include "game/physics/ReceiverPlanner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/RacketImpact.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
// The initialiser does the work: it registers the reset during static initialisation, and the
// constant itself is not read here.
const bool kRegistered = eng::RegisterStaticReset(&ReceiverPlanner::ResetStatics);
using TS = TennisSpace;
using Script = TennisScript;
constexpr float kG = PhysicsCalculate::g;
// Lateral limits beyond which a lower contact on the ball's way down is not taken.
constexpr float kFallXMin = -4.366076f, kFallXMax = 5.54711f;

// Everything about one receiving side.
struct Side {
    bool player;
    float zc;  // the near-net contact line
    glm::vec3 body;
    // The three special speeds already include the run speed.
    float runSpeed, smashSpeed, blockSpeed, volleySpeed;
    // A reference to the shared hit method, so assigning it publishes the choice at once.
    int& method;
    // This side's own identifiers for the strokes; shared code compares method with these and not
    // with the constants of either side.
    int high, low, block, volley, afterLand, none;
};

// A snapshot of the player at the time of the call, with the origin standing in when there is no
// player object. The values are positional and must follow the order of Side's fields.
Side PlayerSide() {
    const glm::vec3 body = GameLogic::player ? GameLogic::player->transform.position() : glm::vec3(0.f);
    const float run = ShotInputs::playerRunSpeed;
    return {true, TS::closetHitZPosition_player, body, run, run + ShotInputs::playerHighPressureAddspeed,
            run + ShotInputs::playerRunToNetAddspeed, run + ShotInputs::playerVelloyAddspeed,
            Script::playerCurrentHitMethod, Script::PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH,
            Script::PLAYER_HIT_METHOD_HIGH_PRESSURE_LOW, Script::PLAYER_HIT_METHOD_BLOCK,
            Script::PLAYER_HIT_METHOD_VOLLEY, Script::PLAYER_HIT_METHOD_AFTER_LAND, Script::PLAYER_HIT_METHOD_NULL};
}

// Same layout as PlayerSide, filled from the opponent's object, speeds and method identifiers.
Side AISide() {
    const glm::vec3 body = GameLogic::AIplayer ? GameLogic::AIplayer->transform.position() : glm::vec3(0.f);
    const float run = ShotInputs::AIRunSpeed;
    return {false, TS::closetHitZPosition_AIplayer, body, run, run + ShotInputs::AIHighPressureAddSpeed,
            run + ShotInputs::AIRunToNetSpeed, run + ShotInputs::AIVelloyAddspeed,
            Script::AIplayerCurrentHitMethod, Script::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH,
            Script::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW, Script::AIPLAYER_HIT_METHOD_BLOCK,
            Script::AIPLAYER_HIT_METHOD_VOLLEY, Script::AIPLAYER_HIT_METHOD_AFTER_LAND,
            Script::AIPLAYER_HIT_METHOD_NULL};
}

// Uses the live ball when there is one, so planning starts from where it is now and not from the
// position handed in.
glm::vec3 BallPosition(const glm::vec3& fallback) {
    return GameControl::Tennis ? GameControl::Tennis->position() : fallback;
}

// The flight as it reaches the receiver's near-net contact line.
struct LineState {
    // Stays false when the ball hardly moves in depth or the heights are not finite; the other
    // fields must not be used then.
    bool valid = false;
    float g2 = kG;
    float h = 0.f;   // vertical speed at the net
    float l = 0.f;   // vertical speed at the line
    float yc = 0.f;  // height at the line
    float D = 0.f;   // highest point from the line on
    // Depth from which DepthAt counts; it equals the contact line's depth apart from rounding.
    float zcReached = 0.f;
    float vz = 0.f;
    // Rise and Fall give the times, counted from the line, at which the ball passes height H going
    // up and coming down. With l = 4, g2 = 9.8 and H 0.5 above yc they are about 0.15 and 0.66.
    // The fabs only keeps the root real: for a height the ball does not reach, the result is no
    // crossing time.
    float Rise(float H) const { return (l - std::sqrt(std::fabs(l * l - 2.f * g2 * (H - yc)))) / g2; }
    float Fall(float H) const { return (l + std::sqrt(std::fabs(l * l - 2.f * g2 * (H - yc)))) / g2; }
    float DepthAt(float t) const { return zcReached + vz * t; }
};

// Follows the ball in two legs, to the net without topspin's pull and from the net to the line
// with it. The speed and height at the end of the first leg start the second, so both legs must
// use their own gravity.
LineState StateAtLine(const glm::vec3& P, const glm::vec3& v, float zc) {
    LineState s;
    // Both legs divide by v.z, so a ball that is nearly still in depth is turned away first.
    if (std::fabs(v.z) < 1e-4f) return s;
    const int pattern = Script::currentTennisFlyPattern;
    const float g1 = PhysicsCalculate::SpinGravity(pattern, false);
    s.g2 = PhysicsCalculate::SpinGravity(pattern, true);
    const float t1 = (TS::kNetZ - P.z) / v.z;
    s.h = v.y - g1 * t1;
    const float t2 = (zc - TS::kNetZ) / v.z;
    s.l = s.h - s.g2 * t2;
    s.yc = P.y + v.y * t1 - g1 * t1 * t1 / 2.f + s.h * t2 - s.g2 * t2 * t2 / 2.f;
    // A ball falling at the line is at its highest there; one still rising gains l * l / (2 * g2),
    // so l = 4 at height 1 peaks at about 1.82.
    s.D = s.l < 0.f ? s.yc : s.yc + s.l * s.l / (2.f * s.g2);
    s.zcReached = P.z + v.z * (t1 + t2);
    s.vz = v.z;
    s.valid = std::isfinite(s.yc) && std::isfinite(s.D);
    return s;
}

// How far the body stands to the side of the contact, and how long the stroke takes to reach the
// ball.
struct Offset {
    float x;
    float reach;
};
enum class Stroke { Block, AfterLand, Volley };

// The contact offset and reach time for a contact at `contactX`.
Offset SideOffset(const Side& side, float contactX, Stroke stroke) {
    const auto& o = ShotInputs::playerSituate;
    // The two sides face each other, so a contact at larger x is the player's backhand and the
    // opponent's forehand.
    bool backhand = side.player ? contactX > side.body.x : contactX < side.body.x;
    // A ball straight at the body is taken as a backhand after the bounce, but as a forehand for
    // blocks and volleys.
    if (contactX == side.body.x && stroke == Stroke::AfterLand) backhand = true;
    switch (stroke) {
        case Stroke::Block:
            return backhand ? Offset{o.backhandHighBlock.x, ShotInputs::backhandBlockReachHitTime}
                            : Offset{o.forehandHighBlock.x, ShotInputs::forehandBlockReachHitTime};
        case Stroke::AfterLand:
            return backhand ? Offset{o.backhandLowAfterLand.x, ShotInputs::backhandAfterLandReachHitTime}
                            : Offset{o.forehandLowAfterLand.x, ShotInputs::forehandAfterLandReachHitTime};
        default:
            return backhand ? Offset{o.lefthandVolley.x, ShotInputs::leftHandVolleyReachHitTime}
                            : Offset{o.rightVolley.x, ShotInputs::rightHandVolleyReachHitTime};
    }
}

// Where the body stands for a contact: the opponent mirrors the player's offsets.
float StandX(const Side& side, float contactX, const Offset& o) { return side.player ? contactX - o.x : contactX + o.x; }

// Shares of speed lost in depth and sideways at the bounce; callers keep 1 - r. Patterns without a
// case of their own, serves among them, use the serve values.
void BounceRatios(int pattern, float& rz, float& rx) {
    using G = GroundCollisionPlane001;
    switch (pattern) {
        case Script::HIT_TOPSPIN: rz = G::topspinSubRadio; rx = G::topspinSubRadioX; break;
        case Script::HIT_ZHENGPAI: rz = G::zhengpaiSubRadio; rx = G::zhengpaiSubRadioX; break;
        case Script::HIT_BACKSPIN: rz = G::backspinSubRadio; rx = G::backspinSubRadioX; break;
        default: rz = G::serveSubRadio; rx = G::serveSubRadioX; break;
    }
}

// Returns 0 for a zero divisor, so a ball with no depth speed adds no time instead of an infinite
// one.
float SafeDiv(float a, float b) { return b != 0.f ? a / b : 0.f; }

// Tries the high smash, then the low one, then a smash after the bounce. The method is written
// only on success, and Plan relies on that to tell a smash from no answer; without one the result
// is the zero vector.
glm::vec3 Smash(const Side& side, const glm::vec3& P, const glm::vec3& v) {
    const auto& hh = TS::game_hit_fail_high;
    const LineState s = StateAtLine(P, v, side.zc);
    // A flight that stays below the lowest smash height ends the search here, before the bounce is
    // looked at.
    if (!s.valid || s.D < hh.highPressureLowLowestHigh) return glm::vec3(0.f);
    const float reach = ShotInputs::highPressureReachHitTime;
    // The ball's travel time must cover the run and the swing, with 0.05 of grace. A run of 6 at
    // speed 6 with a reach time of 0.2 needs 1.15, so a ball arriving after 1.2 is taken.
    auto passes = [&](const glm::vec3& C) {
        return std::fabs((C.z - P.z) / v.z) >= std::fabs(glm::distance(side.body, C) / side.smashSpeed) + reach - 0.05f;
    };
    // Finds the stretch of track lying between two heights, then the point on it nearest the body.
    // The vertical speed at the net and the height at the line decide whether the rising or the
    // falling crossings bound the stretch, and the line itself replaces a crossing that would lie
    // before it.
    auto band = [&](float top, float bottom, glm::vec3& C) {
        float first, last;
        if (s.h < 0.f) {
            first = s.yc > top ? s.DepthAt(s.Fall(top)) : s.zcReached;
            last = s.DepthAt(s.Fall(bottom));
        } else if (s.yc < top) {
            first = s.yc < bottom ? s.DepthAt(s.Rise(bottom)) : s.zcReached;
            last = s.DepthAt(s.Rise(top));
        } else {
            first = s.DepthAt(s.Fall(top));
            last = s.DepthAt(s.Fall(bottom));
        }
        // The two ends may come in either order, since NearestTrackPoint sorts them.
        C = ReceiverPlanner::NearestTrackPoint(P, v.x, v.z, first, last, side.body);
        return passes(C);
    };
    glm::vec3 C;
    // The high smash is tried first and wins whenever it can be reached in time; the low band is
    // only the second choice.
    if (s.D >= hh.highPressureLowest && band(hh.highPressurePassNetHigh, hh.highPressureLowest, C)) {
        side.method = side.high;
        return C;
    }
    if (band(hh.highPressureLowLargestHigh, hh.highPressureLowLowestHigh, C)) {
        side.method = side.low;
        return C;
    }

    // After the bounce.
    const glm::vec3 L = RacketImpact::GetLandPositionWithVelocity(v, P, true);
    const glm::vec3 VL = RacketImpact::GetLandPositionWithVelocity(v, P, false);
    float rz, rx;
    BounceRatios(Script::currentTennisFlyPattern, rz, rx);
    // Upward speed after the bounce, using the mean of the ball's and the ground's bounce. Landing
    // at -8 with a mean of 0.75 gives 6, enough to rise about 1.84.
    const float w = -VL.y * (PhysicsCalculate::tennisMaterialBounce + PhysicsCalculate::groundMaterialBounce) / 2.f;
    const float uz = VL.z * (1.f - rz), ux = VL.x * (1.f - rx);
    const float low = hh.highPressureLowLowestHigh;
    // Gives up when the rebound peaks below smash height. The test on uz protects the divisions by
    // it further down.
    if (w * w / (2.f * kG) < low || uz == 0.f) return glm::vec3(0.f);
    const float root = std::sqrt(std::fabs(w * w - 2.f * kG * low));
    // The stretch runs between the two moments when the rebound passes the lowest smash height, so
    // the ball is at or above that height all along it.
    C = ReceiverPlanner::NearestTrackPoint(L, ux, uz, L.z + uz * (w - root) / kG, L.z + uz * (w + root) / kG,
                                           side.body);
    const bool inCourt = side.player ? C.z < TS::middleBottom.z : C.z > TS::middleTop.z;
    // Time to the landing plus time from the bounce to the contact; the two legs run at different
    // depth speeds and cannot be merged.
    const float available = std::fabs((L.z - P.z) / v.z) + std::fabs((C.z - L.z) / uz);
    if (inCourt && available >= std::fabs(glm::distance(side.body, C) / side.smashSpeed) + reach - 0.05f) {
        // The ball's height at the moment of contact decides between the high and the low smash.
        const float t = std::fabs((C.z - L.z) / uz);
        side.method = w * t - kG / 2.f * t * t > hh.highPressureLowest ? side.high : side.low;
        return C;
    }
    return glm::vec3(0.f);
}

// Has three outcomes: the method set to block with a contact that can be reached, a point on the
// line with the method untouched, or the zero vector for a ball too high to block.
glm::vec3 Block(const Side& side, const glm::vec3& P, const glm::vec3& c, const glm::vec3& v) {
    const auto& hh = TS::game_hit_fail_high;
    const LineState s = StateAtLine(P, v, side.zc);
    if (!s.valid) return glm::vec3(0.f);
    // Where the ball crosses the contact line, returned as a place to go when no block is
    // confirmed.
    const glm::vec3 line{c.x + v.x * std::fabs((side.zc - P.z) / v.z), 0.f, side.zc};
    if (s.D < hh.lowestBlockHigh) return line;
    if (s.yc <= hh.highestBlockHigh) {
        const float x = c.x + v.x * (side.zc - P.z) / v.z;
        const Offset o = SideOffset(side, x, Stroke::Block);
        // Distance on the ground to the standing point, which lies to the side of the contact by
        // the stroke's offset.
        const float d = glm::length(glm::vec2(StandX(side, x, o) - side.body.x, side.zc - side.body.z));
        // The time is counted from c, not from the live ball, and unlike the smash there is no
        // grace.
        if (std::fabs((side.zc - c.z) / v.z) >= d / side.blockSpeed + o.reach) {
            side.method = side.block;
            return {x, 0.f, side.zc};
        }
    }
    // Too high or too late for a block, but still low enough at the line to keep heading there.
    if (s.yc < hh.highPressureLowLowestHigh + 0.1f) return line;
    return glm::vec3(0.f);
}

// Looks for the point nearest the body on the track between the volley heights. It neither sets
// the method nor checks the time; Plan does both. A ball below the lowest volley height at the
// line gives the zero vector.
glm::vec3 Volley(const Side& side, const glm::vec3& P, const glm::vec3& v) {
    const auto& hh = TS::game_hit_fail_high;
    const LineState s = StateAtLine(P, v, side.zc);
    if (!s.valid || s.yc < hh.volleyLowestHigh) return glm::vec3(0.f);
    float f = s.zcReached, e = s.yc;
    if (s.l > 0.f) {
        f += v.z * s.l / s.g2;
        e += s.l * s.l / (2.f * s.g2);
    }
    const float tLow = (s.l + std::sqrt(std::fabs(s.l * s.l - 2.f * s.g2 * (hh.volleyLowestHigh - e)))) / s.g2;
    const float tHigh = (s.l + std::sqrt(std::fabs(s.l * s.l - 2.f * s.g2 * (hh.volleyLargestHigh - e)))) / s.g2;
    return ReceiverPlanner::NearestTrackPoint(P, v.x, v.z, f + v.z * tHigh, f + v.z * tLow, side.body);
}

// Prefers the contact while the ball is still rising and turns to a later one only when the first
// cannot be reached in time. It returns the contact, not the standing point, and leaves the method
// to its caller.
glm::vec3 AfterLand(const Side& side, const glm::vec3& c, const glm::vec3& v) {
    const auto& hh = TS::game_hit_fail_high;
    const glm::vec3 L = RacketImpact::GetLandPositionWithVelocity(v, c, true);
    const glm::vec3 VL = RacketImpact::GetLandPositionWithVelocity(v, c, false);
    const glm::vec3 W = PhysicsCalculate::GetTennisAndGroundBounceVelocity(VL);
    float rz, rx;
    BounceRatios(Script::currentTennisFlyPattern, rz, rx);
    // The general bounce comes first, then the current spin takes its further share of the
    // horizontal speed.
    const float w = W.y, uz = W.z * (1.f - rz), ux = W.x * (1.f - rx);
    // A returned serve is met at its own height, so the state has to be checked for both servers.
    const bool served = TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE ||
                        TennisState::currentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE;
    const float H = served ? hh.afterLandForServe : hh.afterLandBestHitHigh;
    const float A = w * w / (2.f * kG);
    // A rebound that does not pass H is met at its top; otherwise at its first crossing. With w =
    // 6 and H = 1 the rebound peaks at about 1.84 and tau is about 0.2.
    float tau = A <= H ? w / kG : (w - std::sqrt(std::fabs(w * w - 2.f * kG * H))) / kG;
    float z1 = L.z + uz * tau;
    // When the depth limit moves the contact, tau is worked out again so that the sideways
    // position and the time budget still describe the same point on the track.
    if (z1 > TS::ZlargePosition) {
        z1 = TS::ZlargePosition;
        tau = SafeDiv(z1 - L.z, uz);
    } else if (z1 < TS::ZlowPosition) {
        z1 = TS::ZlowPosition;
        tau = SafeDiv(z1 - L.z, uz);
    }
    const float x1 = L.x + ux * tau;
    const glm::vec3 C1{x1, 0.f, z1};
    const Offset o1 = SideOffset(side, x1, Stroke::AfterLand);
    const glm::vec3 stand1{StandX(side, x1, o1), 0.f, z1};
    const float available = std::fabs(SafeDiv(c.z - L.z, VL.z)) + tau;
    // Running distance goes to the standing point, not the contact, so the side offset is part of
    // the time needed.
    const float needed = glm::distance(side.body, stand1) / side.runSpeed + o1.reach;
    if (needed <= available) return C1;

    // A low rebound that still reaches 0.6 may be met anywhere above that height. The 11.76 is 2 *
    // 9.8 * 0.6, so the first test keeps the root real: w = 4 peaks at 0.82 and stays above 0.6
    // from about 0.20 to 0.62 after the bounce.
    if (A >= 0.6f && A <= H) {
        const float root = std::sqrt(std::fabs(w * w - 11.76f));
        ReceiverPlanner::isAfterFall = true;
        return ReceiverPlanner::NearestTrackPoint(L, ux, uz, L.z + uz * (w - root) / kG, L.z + uz * (w + root) / kG,
                                                  side.body);
    }
    // The second crossing of H, on the way down: for w = 6 and H = 1 this is about 1.03 after the
    // bounce, against 0.2 for the first.
    const float tau2 = (w + std::sqrt(std::fabs(w * w - 2.f * kG * H))) / kG;
    const float z2 = L.z + uz * tau2;
    // A later contact beyond the depth limits is dropped rather than clamped, and the first
    // contact stands.
    if (z2 > TS::ZlargePosition || z2 < TS::ZlowPosition) return C1;
    const float x2 = L.x + ux * tau2;
    const glm::vec3 stand2{StandX(side, x2, SideOffset(side, x2, Stroke::AfterLand)), 0.f, z2};
    const float rangeX = side.player ? stand2.x : stand1.x;
    // The later contact must also need a shorter run than the first one.
    if (rangeX > kFallXMin && rangeX < kFallXMax &&
        glm::distance(side.body, stand2) < glm::distance(side.body, stand1)) {
        ReceiverPlanner::isAfterFall = true;
        return {x2, 0.f, z2};
    }
    // Reached without a better choice, so the first contact is returned even though the receiver
    // may be late for it.
    return C1;
}

glm::vec3 Plan(const Side& side, const glm::vec3& Force, float mass, float time, const glm::vec3& c) {
    const glm::vec3 v = mass > 0.f ? Force * time / mass : glm::vec3(0.f);
    // Smash reports success only through the method, so an old value left here would be mistaken
    // for a smash below.
    side.method = side.none;
    ReceiverPlanner::isAfterFall = false;
    // P is the ball's present place and c the position given by the caller. Smash and Volley work
    // from P, AfterLand from c, and Block from both.
    const glm::vec3 P = BallPosition(c);

    const glm::vec3 L = RacketImpact::GetLandPositionWithVelocity(v, c, true);
    // A ball predicted to land well wide or long is left alone: the receiver stays put and the
    // method remains none.
    const bool farOut = L.x < -4.567162f || L.x > 5.780257f || (side.player ? L.z > 27.10065f : L.z < 0.453664f);
    // The depth speed is checked here because timeTo and the stroke searches divide by it.
    if (farOut || std::fabs(v.z) < 1e-4f) return side.body;

    glm::vec3 C = Smash(side, P, v);
    if (side.method == side.high || side.method == side.low) return C;

    auto timeTo = [&](const glm::vec3& contact) { return std::fabs((contact.z - P.z) / v.z); };
    // Returns the standing point and writes the time needed, swing included, to need. Volleys are
    // run for at volley speed, strokes after the bounce at plain run speed.
    auto volleyStand = [&](const glm::vec3& Cv, float& need) {
        const Offset o = SideOffset(side, Cv.x, Stroke::Volley);
        const glm::vec3 s{StandX(side, Cv.x, o), 0.f, Cv.z};
        need = o.reach + glm::distance(side.body, s) / side.volleySpeed;
        return s;
    };
    auto afterStand = [&](const glm::vec3& Ca, float& need) {
        const Offset o = SideOffset(side, Ca.x, Stroke::AfterLand);
        const glm::vec3 s{StandX(side, Ca.x, o), 0.f, Ca.z};
        need = o.reach + glm::distance(side.body, s) / side.runSpeed;
        return s;
    };

    // The area is read, not computed, so it must be refreshed before Plan is called.
    const int area = side.player ? TS::playerCurrentStandPosition : TS::AIplayerCurrentStandPosition;
    switch (area) {
        case 0:
            C = Block(side, P, c, v);
            // A result this close to the origin is Block's way of saying no. The player's side
            // then passes on the zero vector, while the opponent's side returns its own position.
            if (glm::length(C) < 1.f) {
                side.method = side.none;
                return side.player ? glm::vec3(0.f) : side.body;
            }
            // Set here because Block also returns a point on the line without choosing the method
            // itself.
            side.method = side.block;
            return C;
        case 1: {
            C = Block(side, P, c, v);
            // Only a confirmed block ends the search; a bare point on the line is dropped in
            // favour of the other strokes.
            if (side.method == side.block) return C;
            const glm::vec3 Cv = Volley(side, P, v);
            float needV, needA;
            const glm::vec3 sv = volleyStand(Cv, needV);
            if (timeTo(Cv) <= needV) {
                side.method = side.volley;
                return Cv;
            }
            const glm::vec3 Ca = AfterLand(side, c, v);
            afterStand(Ca, needA);
            // Waiting for the bounce wins here only if it takes less time to get to than the
            // volley and the ball leaves enough time for it.
            if (needA < needV && needA < timeTo(Ca)) {
                side.method = side.afterLand;
                return Ca;
            }
            if (glm::length(sv) > 0.1f || needV <= needA) {
                side.method = side.volley;
                return Cv;
            }
            side.method = side.afterLand;
            return Ca;
        }
        case 2:
        case 3: {
            const glm::vec3 Ca = AfterLand(side, c, v);
            const glm::vec3 Cv = Volley(side, P, v);
            float needV, needA;
            const glm::vec3 sa = afterStand(Ca, needA);
            const glm::vec3 sv = volleyStand(Cv, needV);
            // When both standing points are usable the one nearer the body wins, and equal
            // distances go to the stroke after the bounce.
            if (glm::length(sv) > 0.1f &&
                (glm::length(sa) <= 0.1f || glm::distance(side.body, sv) < glm::distance(side.body, sa))) {
                side.method = side.volley;
                return Cv;
            }
            side.method = side.afterLand;
            return Ca;
        }
        default:
            side.method = side.afterLand;
            return AfterLand(side, c, v);
    }
}
}  // namespace

// AfterLand sets this when it gives up the first rising contact for another one. Plan clears it
// before each search; AfterLand itself does not.
bool ReceiverPlanner::isAfterFall = false;

void ReceiverPlanner::ResetStatics() { isAfterFall = false; }

// Thresholds are tested from the baseline towards the net, so each test relies on the ones above
// it having failed.
int ReceiverPlanner::PlayerStandArea(float p) {
    if (p > TS::playerRunToBottomZ || p >= TS::playerAfterLandZ) return TS::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    if (p >= TS::playerAfterLandOrVolleyZ1) return TS::PLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY;
    // In this zone the area also depends on the stroke in hand: a backspin or a volley counts as
    // close to the net, anything else as far from the bottom. It reads the hit method that Plan
    // resets, so the area has to be settled before planning.
    if (p >= TS::playerAfterLandOrVolleyZ2)
        return ShotInputs::playerCurrentMethod == Script::HIT_BACKSPIN ||
                       Script::playerCurrentHitMethod == Script::PLAYER_HIT_METHOD_VOLLEY
                   ? TS::PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND
                   : TS::PLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND;
    if (p >= TS::PlayerCloseNetPosition.z + 0.3f) return TS::PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND;
    return TS::PLAYER_STAND_CLOSE_NET_USE_BLOCK;
}

// The same zones seen from the other end: the opponent's depth grows towards the net, so the
// comparisons are reversed.
int ReceiverPlanner::AIPlayerStandArea(float q) {
    if (q < TS::AIRunToBottomZ || q <= TS::AIplayerAfterLandZ) return TS::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    if (q <= TS::AIplayerAfterLandOrVolleyZ1) return TS::AIPLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY;
    if (q <= TS::AIplayerAfterLandOrVolleyZ2)
        return ShotInputs::AIplayerHitMethod == Script::HIT_BACKSPIN ||
                       Script::AIplayerCurrentHitMethod == Script::AIPLAYER_HIT_METHOD_VOLLEY
                   ? TS::AIPLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND
                   : TS::AIPLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND;
    if (q <= TS::AIPlayerCloseNetPosition.z - 0.3f) return TS::AIPLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND;
    return TS::AIPLAYER_STAND_CLOSE_NET_USE_BLOCK;
}

void ReceiverPlanner::SetPlayerStandArea() { TS::playerCurrentStandPosition = PlayerStandArea(PlayerSide().body.z); }
void ReceiverPlanner::SetAIPlayerStandArea() { TS::AIplayerCurrentStandPosition = AIPlayerStandArea(AISide().body.z); }

// Drops a perpendicular from B onto the ball's ground track through R and returns its foot. With
// the track z = x and B at (4, 0, 0) the foot is x = 2, z = 2; if the ends are 3 and 5, the result
// becomes x = 3, z = 3.
glm::vec3 ReceiverPlanner::NearestTrackPoint(const glm::vec3& R, float ux, float uz, float end1, float end2,
                                             const glm::vec3& B) {
    const float lo = std::fmin(end1, end2), hi = std::fmax(end1, end2);
    auto clampZ = [&](float z) { return z < lo ? lo : std::fmin(z, hi); };
    // With almost no sideways speed the slope would blow up, so the track is taken as running
    // straight down the court at R's x.
    if (std::fabs(ux) < 0.1f) return {R.x, 0.f, clampZ(B.z)};
    const float k = uz / ux;
    const float b = R.z - k * R.x;
    // A track across the court: any depth on it is the same, take the body's side.
    if (std::fabs(k) < 1e-4f) return {B.x, 0.f, clampZ(b)};
    // The depth is limited first and x derived from it afterwards, so the limited point still lies
    // on the track.
    const float z = clampZ((b + k * B.x + k * k * B.z) / (1.f + k * k));
    return {(z - b) / k, 0.f, z};
}

glm::vec3 ReceiverPlanner::GetPlayerBestStandPositionAndSetHitMethod(const glm::vec3& F, float mass, float time,
                                                                     const glm::vec3& c, int) {
    // Must come before Plan, which reads the stand area and overwrites the hit method that the
    // area may depend on.
    SetPlayerStandArea();
    return Plan(PlayerSide(), F, mass, time, c);
}

glm::vec3 ReceiverPlanner::GetAIPlayerBestStandPositionAndSetHitMethod(const glm::vec3& F, float mass, float time,
                                                                       const glm::vec3& c, int) {
    SetAIPlayerStandArea();
    return Plan(AISide(), F, mass, time, c);
}

// Runs the smash search alone. When none is found the hit method keeps its earlier value, so the
// zero vector is the sign to check.
glm::vec3 ReceiverPlanner::GetPlayerHighPressureHighAndLow(const glm::vec3& v) {
    return Smash(PlayerSide(), BallPosition(glm::vec3(0.f)), v);
}
glm::vec3 ReceiverPlanner::GetAIPlayerHighPressureHighAndLow(const glm::vec3& v) {
    return Smash(AISide(), BallPosition(glm::vec3(0.f)), v);
}
glm::vec3 ReceiverPlanner::GetPlayerBlockStandPosition(const glm::vec3&, float, float, const glm::vec3& c, int,
                                                       const glm::vec3& v) {
    // The force, mass and time are ignored here: the velocity is taken as given, and c serves for
    // the block line and as the fallback ball position.
    return Block(PlayerSide(), BallPosition(c), c, v);
}
glm::vec3 ReceiverPlanner::GetAIPlayerBlockStandPosition(const glm::vec3&, float, float, const glm::vec3& c, int,
                                                         const glm::vec3& v) {
    return Block(AISide(), BallPosition(c), c, v);
}
glm::vec3 ReceiverPlanner::GetPlayerOrAIafterLandStandPosition(const glm::vec3& F, float mass, float time,
                                                               const glm::vec3& c, int, bool isPlayer) {
    const glm::vec3 v = mass > 0.f ? F * time / mass : glm::vec3(0.f);
    // Leaves the hit method alone, and isAfterFall may still hold the result of an earlier search.
    return AfterLand(isPlayer ? PlayerSide() : AISide(), c, v);
}
glm::vec3 ReceiverPlanner::GetPlayerVolleyStandPosition(const glm::vec3& v, const glm::vec3& P) {
    // Uses the position passed in, not the live ball, and does not tell whether the receiver can
    // get there in time.
    return Volley(PlayerSide(), P, v);
}
glm::vec3 ReceiverPlanner::GetAIPlayerVolleyStandPosition(const glm::vec3& v, const glm::vec3& P) {
    return Volley(AISide(), P, v);
}

}  // namespace game
