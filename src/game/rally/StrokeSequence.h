#pragma once
#include <glm/glm.hpp>

#include "engine/core/Routine.h"

namespace game {

class GameLogic;

// The rally after the serve: each side's hit window test, the stroke that
// turns the planner's racket into one force on the ball over one physics step
// and limits the flight, and the hand-over (the receiver's reaction wait and
// run, the striker's run back, the trail and speed). Routines run on the
// rally component.
class StrokeSequence {
public:
    static constexpr float kPlayerMaxSpeed = 40.f;  // along the court, m/s
    static constexpr float kAIMaxSpeed = 37.f;
    static constexpr float kPlayerRemainRadio = 0.3f;
    static constexpr float kAIRemainRadio = 0.25f;

    // The hit windows, tested every frame by the rally dispatch.
    static void PlayerStrokeTrigger(GameLogic& logic);
    static void AIStrokeTrigger(GameLogic& logic);
    // The ball is past the net on the player's half and beyond the player's
    // hit window: the stroke can no longer come.
    static bool BallIsPastPlayer();

    static eng::Routine Player_JustGiveTheTennisForceLetItFly(GameLogic& logic, float deltaTime);
    static void Player_ServeAndHitTennisDoTheSameThing(GameLogic& logic, float deltatime, bool IsHit);
    static eng::Routine AI_DoHitTennisToPlayer(GameLogic& logic, float deltaTime);

    static eng::Routine WaitAIActionTime(glm::vec3 hitBestPositin, glm::vec3 lastVelocity, bool isHit);
    static eng::Routine WaitPlayerActionTime(glm::vec3 hitBestPositin, glm::vec3 lastVelocity, bool isHit);
    static eng::Routine Player_WaitFinishHitAnimation(glm::vec3 AIBestHitPlace);
    static eng::Routine AI_WaitFinishHitAnimation(glm::vec3 playerBestHitPosition);

    // Speed of the launch in km/h and the trail's look it earns, the fast or
    // the slow one; returns whether it is the fast one.
    static bool SetTennisTrailRenderer(const glm::vec3& tennisVelocity, bool isHit, bool isAI);
    static bool HighSpeedTrail(const glm::vec3& tennisVelocity, bool isHit, bool isAI);

    // The timing verdict of the player's stroke: a HitOccasion (numbered as
    // the HUD's), or kNoVerdict.
    enum HitOccasion : int { EARLY = 0, GOOD = 1, LATE = 2 };
    static constexpr int kNoVerdict = -1;
    static int JudgeHitOccasion(float bestHitTime);

    StrokeSequence() = delete;

private:
    // The ball would land well out: let it go unless the stroke is a block or volley.
    static bool LetBallGo(bool bouncedHere, int hitMethod);
};

}  // namespace game
