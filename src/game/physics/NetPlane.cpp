/*
 * Handles the ball touching the net and decides how play goes on from there. OnCollisionEnter
 * stops the receiver, then sorts the deflected velocity into a ball that goes over, one that hangs
 * or one that falls back, and writes the adjusted velocity to the body. For a ball that goes over,
 * the RunToTheBestPlace coroutine later plans the receiver's run from the flight at that moment.
 * RegisterHandOver links this to the match core, which switches the live plane with the direction
 * of flight.
 */
#include "game/physics/NetPlane.h"

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/MatchHooks.h"
#include "game/physics/CourtHooks.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/Planenet1.h"
#include "game/physics/Planenet2.h"
#include "game/physics/ReceiverPlanner.h"
#include "game/physics/TennisScript.h"
#include "game/services/AudioController.h"

namespace game {
namespace {
void Play(AudioName sound) {
    if (AudioController::instance) AudioController::instance->PlaySound(sound);
}
}  // namespace

void NetPlane::RegisterHandOver() {
    MatchHooks& hooks = MatchHooks::Get();
    // The hook registered earlier is kept and called first, so the new one extends it instead of
    // replacing it. Anything that assigns clearSceneReferences afterwards must chain in the same
    // way, or the plane pointers will outlive their scene.
    auto clearOthers = hooks.clearSceneReferences;
    hooks.clearSceneReferences = [clearOthers] {
        MatchHooks::Call(clearOthers);
        Planenet1::pain1 = nullptr;
        Planenet2::pain2 = nullptr;
    };
    // The planes are switched as opposites: with towardsPlayer true, pain2 is on and pain1 off.
    // Either may be null when no scene is loaded.
    hooks.handOverBall = [](bool towardsPlayer) {
        if (Planenet1::pain1) Planenet1::pain1->SetEnabled(!towardsPlayer);
        if (Planenet2::pain2) Planenet2::pain2->SetEnabled(towardsPlayer);
        // No bounce yet on the receiving half.
        (towardsPlayer ? GroundCollisionPlane001::CollisionPlayerSide : GroundCollisionPlane001::CollisionAIPlayerSide) =
            false;
    };
}

void NetPlane::Awake() { SetCollider(gameObject().GetComponent<eng::BoxCollider>()); }

void NetPlane::OnCollisionEnter(const eng::Collision& collision) {
    eng::Rigidbody* ball = collision.body;
    if (ForPlayerShots()) {
        eng::Log::Info("--------- net ---------");
        eng::Log::Info("the ball touched the net");
    }
    Play(AudioName::TennisCrapNet);
    Play(AudioName::Surprise);
    // The receiver stops where it is until the ball's new flight is known.
    auto& hooks = CourtHooks::Get();
    // The receiver is the side that did not hit: the opponent for the player's shots, the player
    // otherwise.
    CourtHooks::Call(ForPlayerShots() ? hooks.stopAIPlayer : hooks.stopPlayer);
    // A ball off the net has no spin left.
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_ZHENGPAI;

    const char* outcome = "net";
    // The ball is already flying against this plane's direction, so there is no shot to carry
    // over. The contact is logged as a plain net touch and the velocity stays as the body left it.
    if (GameControl::tennisRunningToPlayer == ForPlayerShots()) {
        eng::EventLog::Emit("line_call").Str("call", outcome).Vec3("point", collision.point.x, collision.point.y, collision.point.z);
        return;
    }
    glm::vec3 v = ball->velocity;
    // Limits the upward speed only: 6 becomes 4, while 3 or a falling ball is unchanged.
    if (v.y > 4.f) v.y = 4.f;
    // Along the shot's direction: towards the receiver.
    const float ahead = -side_ * v.z;
    // side_ turns both directions into one test. For the player's shots (side_ 1) a z speed of -3
    // gives 3 ahead; for the opponent's (side_ -1) a z speed of 3 does too. The receiver may not
    // hit until a new run is planned.
    if (ahead >= 0.1f) {
        (ForPlayerShots() ? GameLogic::canAIHitTennis : GameLogic::canPlayerHitTennis) = false;
        StartRoutine(RunToTheBestPlace(GameLogic::hitTennisActiveTime));
        outcome = "net_cord";
    } else if (v.z >= -0.1f && v.z <= 0.1f && v.y >= -0.1f && v.y <= 0.1f) {
        // Hanging in the net: back onto the hitter's half, where its bounce decides the point.
        v = {0.f, 0.f, 5.f * side_};
        outcome = "net_dead";
    }
    // A ball falling back towards the hitter faster than 0.1 matches neither branch, so it keeps
    // the outcome "net" and is changed only by the height limit.
    ball->velocity = v;
    eng::EventLog::Emit("line_call").Str("call", outcome).Vec3("point", collision.point.x, collision.point.y, collision.point.z);
}

// Velocity and position are read after the wait, so the plan follows the ball's flight after the
// deflection. The ball is also looked up again then, as it may be gone.
eng::Routine NetPlane::RunToTheBestPlace(float time) {
    if (time < 0.f) time = 0.f;
    co_await eng::Wait{time};
    eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) co_return;
    const glm::vec3 v = ball->velocity, p = ball->position();
    auto& hooks = CourtHooks::Get();
    if (ForPlayerShots()) {
        const glm::vec3 best = ReceiverPlanner::GetAIPlayerBestStandPositionAndSetHitMethod(
            v, 1.f, 1.f, p, TennisScript::currentTennisFlyPattern);
        CourtHooks::Call(hooks.runAIToBestPlace, best, v);
    } else {
        const glm::vec3 best = ReceiverPlanner::GetPlayerBestStandPositionAndSetHitMethod(
            v, 1.f, 1.f, p, TennisScript::currentTennisFlyPattern);
        CourtHooks::Call(hooks.runPlayerToBestPlace, best, v);
    }
}

}  // namespace game
