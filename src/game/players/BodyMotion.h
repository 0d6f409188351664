#pragma once
#include <glm/glm.hpp>

#include "game/players/RunPlanner.h"

namespace eng {
class Transform;
}

namespace game {

// The per-frame motion both movers share: a run at a fixed velocity, a jump
// that rises and comes back by the same displacement, and the one-frame
// states that stop the stroke routines. Works on the mover's own statics.
struct BodyMotion {
    int& state;
    int& savedState;
    glm::vec3& realVelocity;
    float& runtime;
    float& allRuntime;
    glm::vec3& jumpVelocity;
    glm::vec3& loadVelocity;
    float& reachRunTime;
    float& jumpTime;
    float& loadTime;
    glm::vec3& jumpStart;

    enum class Event { None, StopRoutines, RunEnded, JumpEnded };

    // One frame of `dt` seconds on the body.
    Event Step(eng::Transform& body, float dt);

    // Starts a run: the state to enter on the next frame (which stops the previous stroke's routines).
    void BeginRun(eng::Transform* body, const RunPlanner::Run& run);
    // A jump in progress is broken off with the feet back at the height it started from.
    void LandIfJumping(eng::Transform* body);
    void StartJump(const eng::Transform& body, const RunPlanner::Jump& jump);
    // The serve jump: the body rises to meet the ball where it will be at the top of the jump.
    void StartServeJump(const eng::Transform& body);
    // The high-smash jump: `reach` (the racket's offset from the body) meets the ball at the contact moment.
    void StartSmashJump(const eng::Transform& body, const glm::vec3& reach);
    // Ends any run or jump; the next frame stops the routines.
    void Stop(eng::Transform* body);
};

}  // namespace game
