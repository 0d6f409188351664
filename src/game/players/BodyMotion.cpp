/*
 * Moves a player's body through runs and jumps, driven by one shared state value. The starting
 * methods only record velocities, times and the state to enter; Step then shifts the body each
 * frame and reports through its Event when routines must stop or a motion has ended. Starting a
 * run or stopping first settles a jump in progress, so the body isn't left in the air.
 */
#include "game/players/BodyMotion.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisSpace.h"
#include "game/players/PlayerAnimationControl.h"

namespace game {

using R = RunPlanner;

BodyMotion::Event BodyMotion::Step(eng::Transform& body, float dt) {
    switch (state) {
        case R::NOT_MOVE:
            return Event::None;
        // Lasts a single step: the saved run state takes over and no run time is spent, so the
        // run's first movement comes on the following step.
        case R::BEFORE_MOVE:
            state = savedState;
            return Event::StopRoutines;
        case R::GAME_OVER:
            state = R::NOT_MOVE;
            return Event::StopRoutines;
        case R::REACH_TENNIS: {
            reachRunTime += dt;
            // The place follows from the time since take-off, so rounding over
            // frames can neither leave the body off its start nor under the floor.
            const float up = std::min(reachRunTime, jumpTime);
            // Rise and descent have separate clocks. With jumpTime 0.4 and loadTime 0.5, a
            // reachRunTime of 0.6 gives up = 0.4 and down = 0.2.
            const float down = std::clamp(reachRunTime - jumpTime, 0.f, loadTime);
            glm::vec3 p = jumpStart + jumpVelocity * up + loadVelocity * down;
            if (reachRunTime < jumpTime + loadTime) {
                p.y = std::max(p.y, 0.f);
                body.SetPosition(p);
                return Event::None;
            }
            // Landing returns to the take-off point itself, whatever the last frame's overshoot or
            // the two displacements add up to.
            p = jumpStart;
            p.y = std::max(p.y, 0.f);
            body.SetPosition(p);
            state = R::NOT_MOVE;
            reachRunTime = 0.f;
            return Event::JumpEnded;
        }
        default:
            break;
    }
    runtime += dt;
    body.Translate(realVelocity * dt);
    if (runtime < allRuntime) return Event::None;
    runtime = allRuntime = 0.f;
    realVelocity = glm::vec3(0.f);
    state = R::NOT_MOVE;
    return Event::RunEnded;
}

void BodyMotion::BeginRun(eng::Transform* body, const RunPlanner::Run& run) {
    LandIfJumping(body);
    runtime = 0.f;
    allRuntime = run.allRuntime;
    // A standing run skips BEFORE_MOVE, so Step reports no StopRoutines for it.
    if (run.standing) {
        realVelocity = glm::vec3(0.f);
        state = run.state;
        return;
    }
    realVelocity = run.velocity;
    savedState = run.state;
    state = R::BEFORE_MOVE;
}

// Restores only the height; x and z stay where the jump had carried them. The state is left as it
// is, so callers must set a new one straight afterwards.
void BodyMotion::LandIfJumping(eng::Transform* body) {
    if (state != R::REACH_TENNIS) return;
    reachRunTime = 0.f;
    if (!body) return;
    glm::vec3 p = body->position();
    p.y = std::max(jumpStart.y, 0.f);
    body->SetPosition(p);
}

void BodyMotion::StartJump(const eng::Transform& body, const RunPlanner::Jump& jump) {
    jumpStart = body.position();
    jumpVelocity = jump.up;
    loadVelocity = jump.down;
    jumpTime = jump.upTime;
    loadTime = jump.downTime;
    reachRunTime = 0.f;
    state = R::REACH_TENNIS;
}

void BodyMotion::Stop(eng::Transform* body) {
    LandIfJumping(body);
    runtime = allRuntime = 0.f;
    realVelocity = glm::vec3(0.f);
    state = R::GAME_OVER;
}

void BodyMotion::StartServeJump(const eng::Transform& body) {
    using Anim = PlayerAnimationControl;
    eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) return;
    const glm::vec3 Q = PhysicsCalculate::GetThePositionWithTimeAndVelocity(ball->velocity, ball->position(), Anim::jumpTime);
    // Written as a negated comparison so that a NaN height also means no jump.
    if (!(Q.y > TennisSpace::game_hit_fail_high.serveLowestHigh)) return;
    const glm::vec3 at = body.position();
    // The displacement runs from a point at world height 2.8 above the body to the predicted ball:
    // a ball at 3.1 asks for a rise of 0.3.
    const R::Jump jump = R::PlanJump(at, Q - glm::vec3(at.x, 2.8f, at.z), Anim::jumpTime, Anim::loadTime);
    if (jump.upTime > 0.f) StartJump(body, jump);
}

void BodyMotion::StartSmashJump(const eng::Transform& body, const glm::vec3& reach) {
    using Anim = PlayerAnimationControl;
    eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) return;
    // This tests the ball's height now; the later check tests its predicted height at contact.
    if (ball->position().y > TennisSpace::game_hit_fail_high.highPressurePassNetHigh + 0.2f) return;
    const glm::vec3 at = body.position();
    const glm::vec3 Q = PhysicsCalculate::GetThePositionWithTimeAndVelocity(ball->velocity, ball->position(),
                                                                            Anim::highPressureReachHitTime);
    if (!(Q.y > TennisSpace::game_hit_fail_high.highPressureLowest)) return;
    const R::Jump jump = R::PlanJump(at, Q - (at + reach), Anim::highPressureReachHitTime, Anim::highPressureAfterHitTime);
    // A plan without rise time leaves the current state untouched.
    if (jump.upTime > 0.f) StartJump(body, jump);
}

}  // namespace game
