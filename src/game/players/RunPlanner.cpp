/*
 * Works out how a body runs, jumps and recovers, and how long the ball takes, from its arguments
 * and fixed constants, keeping no state between calls. ChooseStroke supplies a destination and a
 * mode; the displacement to the one is what PlanRun takes, and the other is the key of TimingOf.
 * The time estimates guard their divisions and test the result, so a degenerate flight ends as 0
 * instead of spreading infinity or NaN.
 */
#include "game/players/RunPlanner.h"

#include <cmath>

#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisSpace.h"
#include "game/players/PlayerAnimationControl.h"

namespace game {

// A NaN divisor slips past the size test, since comparisons with NaN are false, so the quotient is
// checked as well.
float RunPlanner::SafeDiv(float num, float den, float fallback) {
    if (std::fabs(den) < 1e-4f) return fallback;
    const float q = num / den;
    return std::isfinite(q) ? q : fallback;
}

// After the stand, the run falls into one of four shapes: nearly straight, steeply backward,
// sideways or diagonal. The order matters: the first shape takes every |m.x| below 0.3, so the
// later divisions by m.x cannot meet zero.
RunPlanner::Run RunPlanner::PlanRun(glm::vec3 d, const Side& side, const Speeds& speeds) {
    d.y = 0.f;
    const glm::vec3 m = d * side.facing;  // in the player's frame
    const float length = glm::length(d);
    Run r;
    if (length < side.standStillBelow) {
        r.standing = true;
        r.state = TOWARDS_FORWARD;
        r.allRuntime = 0.06f;
        return r;
    }
    const float speed = speeds.run;
    glm::vec3 v{0.f};
    if (std::fabs(m.x) < 0.3f) {
        r.Zspeed = speed;
        if (m.z < 0.f) {
            r.state = TOWARDS_FORWARD;
            v = r.Zspeed * towardsForward;
        } else {
            r.state = TOWARDS_BACKWARD;
            v = speeds.back * towardsBackward;
            // The sideways part makes both components arrive together.
            if (m.z > 0.1f) v.x = m.x * v.z / m.z;
        }
    } else if (m.z > 0.f && std::fabs(m.z / m.x) > 2.f) {
        // With more than twice as much depth as width, the body backs away without turning. For m
        // = (1, 0, 3) and a back speed of 3, v becomes (1, 0, 3) and the run takes 1 s.
        r.state = TOWARDS_BACKWARD;
        v = speeds.back * towardsBackward;
        v.x = m.x * v.z / m.z;
    } else if (std::fabs(m.z) < side.sidewaysDepthBelow) {
        const bool right = m.x < 0.f;  // the player's right hand is -x
        // Beyond toRunNotMove the body turns a quarter and moves at run speed; otherwise
        // aroundAngle stays 0 and the velocity uses the sidestep speed.
        const bool longRun = std::fabs(m.x) > TennisSpace::toRunNotMove;
        if (longRun) {
            r.aroundAngle = right ? 90.f : -90.f;
            r.state = TOWARDS_LETF_OR_RIGHT_OR_BACKWORD;
        } else {
            r.state = right ? TOWARDS_RIGHT : TOWARDS_LEFT;
        }
        r.Xspeed = speed;
        v = (longRun ? r.Xspeed : speeds.sidestep) * (right ? towardsRight : towardsLeft);
        v.z = m.z * v.x / m.x;
    } else {
        // Zero degrees is straight forward and positive angles turn right: m = (-3, 0, -3) gives
        // -45 + 90 = 45, and m = (-3, 0, 3) gives 45 + 90 = 135.
        r.aroundAngle = std::atan(m.z / m.x) * -57.29578f + (m.x > 0.f ? -90.f : 90.f);
        const float a = std::atan(std::fabs(m.z / m.x));
        // Splitting the speed by cosine and sine keeps the length of v equal to speed, although
        // the diagonal steps are longer than one unit.
        r.Xspeed = speed * std::cos(a);
        r.Zspeed = speed * std::sin(a);
        const bool forward = m.z < 0.f, right = m.x < 0.f;
        glm::vec3 step;
        if (forward) {
            r.state = right ? TOWARDS_RIGHT_FORWARD : TOWARDS_LEFT_FORWARD;
            step = right ? towardsRightForward : towardsLeftForward;
        } else {
            r.state = right ? TOWARDS_RIGHT_BACKWARD : TOWARDS_LEFT_BACKWARD;
            step = right ? towardsRightBackward : towardsLeftBackward;
        }
        v = {r.Xspeed * step.x, 0.f, r.Zspeed * step.z};
    }
    // Facing -1 flips x and z together, which leaves the length, and so the run time, unchanged.
    r.velocity = v * side.facing;
    r.allRuntime = SafeDiv(length, glm::length(v));
    return r;
}

// A negative result means the body arrives after the ball. With the ball 12 units from the
// destination's depth at speed 20 and a run of 3 at speed 6, it is 0.6 - 0.5 = 0.1 s.
float RunPlanner::SpareTime(float ballZ, float ballVz, const glm::vec3& destination, const glm::vec3& start,
                            float runSpeed) {
    if (std::fabs(ballVz) < 1e-4f || runSpeed <= 0.f) return 0.f;
    const glm::vec3 run{destination.x - start.x, 0.f, destination.z - start.z};
    const float spare = std::fabs((ballZ - destination.z) / ballVz) - glm::length(run) / runSpeed;
    return std::isfinite(spare) ? spare : 0.f;
}

// Four cases by flight phase: a stroke before the bounce needs one division, a ball already
// bounced uses its slowed speed, and the other two add the time to the floor and the time from
// there at the reduced speed.
float RunPlanner::ArrivalTime(const ArrivalInput& in) {
    const glm::vec3& P = in.P;
    const glm::vec3& V = in.V;
    float t = 0.f;
    if (!in.afterLand) {
        t = std::fabs(SafeDiv(in.zd - P.z, V.z));
    } else if (in.bounced) {
        float v = V.z;
        // A depth speed within 0.01 of `braking` has not been slowed yet, so the factor is applied
        // here; otherwise V.z already includes it.
        if (std::fabs(v - in.braking) < 0.01f) v *= in.bounceKeep;  // the bounce's brake is still to come
        t = SafeDiv(in.zd - P.z, v);
    } else if (in.overFarHalf) {
        t = SafeDiv(in.landing.z - P.z, V.z) + SafeDiv(in.zd - in.landing.z, V.z * in.bounceKeep);
    } else {
        const float g = in.gravity > 1e-3f ? in.gravity : PhysicsCalculate::g;
        float fall;
        if (V.y >= 0.f) {
            // A rising ball climbs for V.y / g, then drops from its peak h. With g = 10, P.y = 1
            // and V.y = 2, h is 1.2 and fall is about 0.2 + 0.49 = 0.69 s.
            const float h = P.y + V.y * V.y / (2.f * g);
            fall = V.y / g + std::sqrt(std::fmax(2.f * h / g, 0.f));
        } else {
            // V.y is negative here, so it shortens the fall: with g = 10, P.y = 1 and V.y = -4
            // this is (-4 + 6) / 10 = 0.2 s.
            fall = (V.y + std::sqrt(std::fmax(V.y * V.y + 2.f * g * P.y, 0.f))) / g;
        }
        t = fall + SafeDiv(in.zd - (P.z + V.z * fall), V.z * in.bounceKeep);
    }
    return std::isfinite(t) ? t : 0.f;
}

RunPlanner::Timing RunPlanner::TimingOf(int runMode) {
    using A = PlayerAnimationControl;
    Timing t;
    auto set = [&t](float ready, float reach, float after, int readyState) {
        // The hit state is taken as the ready state plus one, so each hit animation must directly
        // follow its ready animation in PlayerAnimationControl's numbering.
        t = {ready, reach, after, readyState, readyState + 1};
    };
    switch (runMode) {
        case MODE_RIGHT_HAND_BLOCK:
            set(A::forehandBlockToReadyTime, A::forehandBlockReachHitTime, A::forehandBlockAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_READY);
            break;
        case MODE_LEFT_HAND_BLOCK:
            set(A::backhandBlockToReadyTime, A::backhandBlockReachHitTime, A::backhandBlockAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_READY);
            break;
        case MODE_HIGH_PRESSURE_HIGH:
            set(A::highPressureToReadyTime, A::highPressureReachHitTime, A::highPressureAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_HIGH_READY);
            break;
        case MODE_HIGH_PRESSURE_LOW:
            set(A::highPressureLowToReadyTime, A::highPressureLowReachHitTime, A::highPressureLowAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_LOW_READY);
            break;
        case MODE_LEFT_HAND_AFTER_LAND:
            set(A::backhandAfterLandToReadyTime, A::backhandAfterLandReachHitTime, A::backhandAfterLandAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_READY);
            break;
        case MODE_RIGHT_HAND_AFTER_LAND:
            set(A::forehandAfterLandToReadyTime, A::forehandAfterLandReachHitTime, A::forehandAfterLandAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_READY);
            break;
        case MODE_DOUBLE_LEFT_HAND_AFTER_LAND:
            set(A::backhandDoubleAfterLandToReadyTime, A::backhandDoubleAfterLandReachHitTime,
                A::backhandDoubleAfterLandAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_READY);
            break;
        case MODE_DOUBLE_RIGHT_HAND_AFTER_LAND:
            set(A::forehandDoubleAfterLandToReadyTime, A::forehandDoubleAfterLandReachHitTime,
                A::forehandDoubleAfterLandAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_READY);
            break;
        case MODE_LEFT_HAND_VOLLEY:
            set(A::leftHandVolleyToReadyTime, A::leftHandVolleyReachHitTime, A::leftHandVolleyAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_HAND_VOLLEY_READY);
            break;
        case MODE_RIGHT_HAND_VOLLEY:
            set(A::rightHandVolleyToReadyTime, A::rightHandVolleyReachHitTime, A::rightHandVolleyAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_HAND_VOLLEY_READY);
            break;
        case MODE_LEFT_HAND_BACKSPIN:
            set(A::leftHandBackspinToReadyTime, A::leftHandBackspinReachHitTime, A::leftHandBackspinAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_BACKSPIN_READY);
            break;
        case MODE_RIGHT_HAND_BACKSPIN:
            set(A::rightHandBackspinToReadyTime, A::rightHandBackspinReachHitTime, A::rightHandBackspinAfterHitTime,
                A::PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_BACKSPIN_READY);
            break;
        default:
            break;
    }
    return t;
}

// Outside the first-position band the body always runs, to the side chosen by the contact's x.
// Inside it, it runs only when the contact is on its own side of the middle, and otherwise keeps
// its x.
float RunPlanner::RecoveryX(float bodyX, float contactX) {
    using S = TennisSpace;
    const float m = S::middleMiddle.x;
    if (bodyX < S::rightFirstPosition || bodyX > S::leftFirstPosition)
        return contactX > m ? S::rightRunToPosition : S::leftRunToPosition;
    if (bodyX > m) return contactX > m ? S::rightRunToPosition : bodyX;
    return contactX < m ? S::leftRunToPosition : bodyX;
}

RunPlanner::Jump RunPlanner::PlanJump(const glm::vec3& bodyPosition, glm::vec3 D, float upTime, float downTime) {
    Jump j;
    // Written as a negation so that NaN times are refused too; the zero jump returned then has no
    // velocity and no duration.
    if (!(upTime > 0.f) || !(downTime > 0.f)) return j;
    // The feet never go lower than the floor, however low the ball is.
    D.y = std::fmax(D.y, -bodyPosition.y);
    // Each phase covers D in its own time, so up * upTime + down * downTime is zero and the body
    // returns to where it started.
    j.up = D / upTime;
    j.down = -D / downTime;
    j.upTime = upTime;
    j.downTime = downTime;
    return j;
}

}  // namespace game
