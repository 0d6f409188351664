#pragma once
#include <glm/glm.hpp>

namespace game {

// The maths both movers share. The opponent's half is the player's mirrored
// through the net, so every rule is written once in the player's frame (facing
// -z, +x on the left hand) and the opponent's vectors are turned half round
// (`facing` -1) before and after.
class RunPlanner {
public:
    // Move states and run modes, numbered the same for both movers.
    enum MoveState : int {
        NOT_MOVE = 0,
        REACH_TENNIS,
        BEFORE_MOVE,
        GAME_OVER,
        TOWARDS_FORWARD,
        TOWARDS_BACKWARD,
        TOWARDS_LEFT,
        TOWARDS_RIGHT,
        TOWARDS_LEFT_FORWARD,
        TOWARDS_LEFT_BACKWARD,
        TOWARDS_RIGHT_BACKWARD,
        TOWARDS_RIGHT_FORWARD,
        TOWARDS_LETF_OR_RIGHT_OR_BACKWORD,
    };
    enum RunMode : int {
        MODE_NULL = 0,
        MODE_RESET,
        MODE_RIGHT_HAND_BLOCK,
        MODE_LEFT_HAND_BLOCK,
        MODE_HIGH_PRESSURE_HIGH,
        MODE_HIGH_PRESSURE_LOW,
        MODE_LEFT_HAND_AFTER_LAND,
        MODE_RIGHT_HAND_AFTER_LAND,
        MODE_DOUBLE_LEFT_HAND_AFTER_LAND,
        MODE_DOUBLE_RIGHT_HAND_AFTER_LAND,
        MODE_LEFT_HAND_VOLLEY,
        MODE_RIGHT_HAND_VOLLEY,
        MODE_LEFT_HAND_BACKSPIN,
        MODE_RIGHT_HAND_BACKSPIN,
    };

    // Ball position relative to the feet at the contact frame of each stroke.
    struct Situate {
        glm::vec3 highPressureHigh, highPressureLow, backhandHighBlock, backhandLowAfterLand, forehandHighBlock,
            forehandLowAfterLand, lefthandVolley, rightVolley;
    };

    // How one side runs: +1 the player, -1 the opponent, and the limits in
    // which the twins differ.
    struct Side {
        float facing;
        float standStillBelow;    // a shorter run is a 0.06 s stand
        float sidewaysDepthBelow;  // less depth than this is a sideways run
    };

    struct Speeds {
        float run, sidestep, back;
    };

    // The steps of the eight running directions, in the player's frame (not of unit length).
    static constexpr glm::vec3 towardsForward{0.f, 0.f, -1.f}, towardsBackward{0.f, 0.f, 1.f},
        towardsLeft{1.f, 0.f, 0.f}, towardsRight{-1.f, 0.f, 0.f}, towardsRightForward{-1.f, 0.f, -1.f},
        towardsRightBackward{-1.f, 0.f, 1.f}, towardsLeftForward{1.f, 0.f, -1.f}, towardsLeftBackward{1.f, 0.f, 1.f};

    struct Run {
        int state = NOT_MOVE;  // the running state to enter
        float Xspeed = 0.f, Zspeed = 0.f;  // the run's speed across and along the court
        glm::vec3 velocity{0.f};
        float aroundAngle = 0.f;
        float allRuntime = 0.f;
        bool standing = false;  // no real run: the stroke routines follow after allRuntime
    };

    // Direction, speed, facing and duration of a run by d = destination - body (y ignored).
    static Run PlanRun(glm::vec3 d, const Side& side, const Speeds& speeds);

    // The side of the body the contact point is on: backhand when it lies on
    // the left hand (the player's +x, the opponent's -x); a point exactly in
    // line is a forehand.
    static bool IsBackhand(float contactX, float bodyX, float facing) { return facing * (contactX - bodyX) > 0.f; }

    struct Stroke {
        int mode = MODE_RESET;
        glm::vec3 destination{0.f};
    };
    // The stroke a run is for and where the feet must end. `spareTime` is the
    // time the body would have left over at the destination (see SpareTime);
    // above `doubleHandThreshold` a groundstroke is taken two-handed.
    struct StrokeInput {
        int hitMethod;  // playerHitMethod / AIplayerHitMethod value
        glm::vec3 contact;
        float bodyX;
        float facing;
        const Situate* situate;
        float leftDoubleThreshold, rightDoubleThreshold;
    };
    template <class SpareFn>
    static Stroke ChooseStroke(const StrokeInput& in, SpareFn spareTime);

    // Time left over at `destination`: the ball's time to reach its depth less
    // the run there. A ball with no speed along the court, or a body that
    // cannot run, leaves none (never an infinite or undefined figure).
    static float SpareTime(float ballZ, float ballVz, const glm::vec3& destination, const glm::vec3& start,
                           float runSpeed);

    // The time until the ball reaches the depth zd (the arrival estimate).
    struct ArrivalInput {
        glm::vec3 P, V;
        float zd;
        bool afterLand;    // the stroke is taken after the bounce
        bool bounced;      // the ball has bounced on this side
        bool overFarHalf;  // the ball is still over the striker's opponent's half
        float bounceKeep;  // 1 - the bounce's braking ratio for the current fly pattern
        float braking;     // the depth speed at the bounce, to tell whether the brake is applied yet
        float gravity;     // effective gravity of the flight
        glm::vec3 landing; // where the flight meets the floor
    };
    // Guarded: a degenerate flight (no depth speed, no fall) gives 0.
    static float ArrivalTime(const ArrivalInput& in);

    // The division the estimates make, made safe: `fallback` when the divisor
    // is too small for a finite result.
    static float SafeDiv(float num, float den, float fallback = 0.f);

    // The timing of a stroke from the shared table (ready-time, reach-hit and
    // after-hit seconds) by run mode; zeros for modes without a stroke.
    struct Timing {
        float toReady = 0.f, reachHit = 0.f, afterHit = 0.f;
        int playerReadyState = 0, playerHitState = 0;  // the player's animation states; the opponent's are one lower
    };
    static Timing TimingOf(int runMode);

    // The jumps: velocities of the rising and the returning phase for a
    // displacement D, kept so that the body never goes below the floor.
    struct Jump {
        glm::vec3 up{0.f}, down{0.f};
        float upTime = 0.f, downTime = 0.f;
    };
    static Jump PlanJump(const glm::vec3& bodyPosition, glm::vec3 D, float upTime, float downTime);

    // The x of a recovery position, the same for both sides: from the body's x
    // and the x of the other side's coming contact point.
    static float RecoveryX(float bodyX, float contactX);

    RunPlanner() = delete;
};

template <class SpareFn>
RunPlanner::Stroke RunPlanner::ChooseStroke(const StrokeInput& in, SpareFn spareTime) {
    // Hit-method values are the same for both sides.
    enum { AFTER_LAND = 1, BLOCK = 2, VOLLEY = 3, HIGH = 4, LOW = 5 };
    const Situate& o = *in.situate;
    const bool backhand = IsBackhand(in.contact.x, in.bodyX, in.facing);
    Stroke s;
    glm::vec3 offset{0.f};
    switch (in.hitMethod) {
        case AFTER_LAND: {
            offset = backhand ? o.backhandLowAfterLand : o.forehandLowAfterLand;
            glm::vec3 d = in.contact - offset;
            d.y = 0.f;
            const float threshold = backhand ? in.leftDoubleThreshold : in.rightDoubleThreshold;
            const bool twoHands = spareTime(d) > threshold;
            s.mode = backhand ? (twoHands ? MODE_DOUBLE_LEFT_HAND_AFTER_LAND : MODE_LEFT_HAND_AFTER_LAND)
                              : (twoHands ? MODE_DOUBLE_RIGHT_HAND_AFTER_LAND : MODE_RIGHT_HAND_AFTER_LAND);
            break;
        }
        case BLOCK:
            offset = backhand ? o.backhandHighBlock : o.forehandHighBlock;
            s.mode = backhand ? MODE_LEFT_HAND_BLOCK : MODE_RIGHT_HAND_BLOCK;
            break;
        case VOLLEY:
            offset = backhand ? o.lefthandVolley : o.rightVolley;
            s.mode = backhand ? MODE_LEFT_HAND_VOLLEY : MODE_RIGHT_HAND_VOLLEY;
            break;
        case HIGH:
            offset = o.highPressureHigh;
            s.mode = MODE_HIGH_PRESSURE_HIGH;
            break;
        case LOW:
            offset = o.highPressureLow;
            s.mode = MODE_HIGH_PRESSURE_LOW;
            break;
        default:
            s.mode = MODE_RESET;
            s.destination = in.contact;
            return s;
    }
    s.destination = in.contact - offset;
    s.destination.y = 0.f;
    return s;
}

}  // namespace game
