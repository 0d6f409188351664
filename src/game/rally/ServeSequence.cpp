/*
 * Runs a serve as separate routines: the figures are placed, the ball is tossed, then struck. What
 * links the stages is static state: the serve place, the ball in GameControl::Tennis and the
 * TennisState values. There are two balls, one held by the server and one that flies;
 * InitializeTennis shows the first and hides the second, and Toss swaps them. The player's strike
 * works forward from the swipe to a racket force, the opponent's back from a target to the force
 * that reaches it.
 */
#include "game/rally/ServeSequence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/GameControl.h"
#include "game/match/GameInning.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/rally/StrokeEvent.h"
#include "game/rally/StrokeSequence.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/AIPlayerDifficulty.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/Player.h"
#include "game/players/PlayerAnimationController.h"
#include "game/players/PlayerMove.h"
#include "game/services/KBV_DebugLog.h"

namespace game {
namespace {

using TS = TennisScript;
using State = TennisState;
using PA = PlayerAnimationControl;
using AA = AIPlayerAnimationControl;

// Places 1 and 2 belong to the opponent; any other value counts as the player's serve.
bool OpponentServes() {
    return GameRule::serve_place == GameRule::SERVE_PLACE_1_RIGHT || GameRule::serve_place == GameRule::SERVE_PLACE_2_LEFT;
}

// The rotation is replaced, not added to, so any tilt about x or z is lost and only the turn about
// y remains.
void Place(eng::GameObject* body, const glm::vec3& position, float turn) {
    if (!body) return;
    body->transform.SetPosition(position);
    body->transform.SetRotation(eng::Transform::Euler({0.f, turn, 0.f}));
}

void ShowBall(bool shown) {
    if (GameControl::Tennis) GameControl::Tennis->gameObject().SetActive(shown);
}

glm::vec3 BodyPosition(const eng::GameObject* body) { return body ? body->transform.position() : glm::vec3(0.f); }

// Both toss routines call this before their delay. Floor judging goes back on and the marks of
// earlier bounces are dropped, so they cannot be taken for contacts of the coming serve.
void ClearContactFlags() {
    GroundCollisionPlane001::collisionEnbale = true;
    GroundCollisionPlane001::CollisionAIPlayerSide = GroundCollisionPlane001::CollisionPlayerSide = false;
}

}  // namespace

// Puts the ball into the server's hand; Toss is the reverse step. Without a flying ball nothing
// happens, and the held one is not shown either.
void ServeSequence::InitializeTennis() {
    eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) return;
    ball->velocity = glm::vec3(0.f);
    eng::GameObject* held = OpponentServes() ? AIPlayerMove::objectTennis_AI : PlayerMove::objectTennis_player;
    if (held) held->SetActive(true);
    // The collider's own bounciness is copied so that the calculated flight uses the same value as
    // the physics; without a sphere collider the former value stays.
    if (const auto* sphere = ball->gameObject().GetComponent<eng::SphereCollider>())
        PhysicsCalculate::tennisMaterialBounce = sphere->bounciness;
    ShowBall(false);
}

eng::Routine ServeSequence::LetAIAndPlayerGoToTherePlace() {
    // Once the training count has risen above 0, later serves no longer start the serve step.
    if (GameRule::currentGameMode == GameRule::TRANNING && GroundCollisionPlane001::tranningNum <= 0)
        MatchHooks::Call(MatchHooks::Get().startTrainingServeStep);
    State::SetCurrentState(State::TENNIS_STATE_NULL);
    InitializeTennis();
    if (GameControl::Tennis) GameControl::Tennis->SetPosition({0.f, 10.f, 30.f});  // parked off court
    // Each figure is put where it already stands, which changes only its heading, back to 0. The
    // switch below then moves both to the places of this serve.
    Place(GameLogic::player, BodyPosition(GameLogic::player), 0.f);
    Place(GameLogic::AIplayer, BodyPosition(GameLogic::AIplayer), 0.f);

    using S = TennisSpace;
    switch (GameRule::serve_place) {
        case GameRule::SERVE_PLACE_1_RIGHT:
        case GameRule::SERVE_PLACE_2_LEFT: {
            const bool first = GameRule::serve_place == GameRule::SERVE_PLACE_1_RIGHT;
            KBV_DebugLog::Write(first ? "进入AI_SERVE_PLACE_1_RIGHT" : "进入AI_SERVE_PLACE_2_LEFT");
            Place(GameLogic::player, first ? S::PlayerServePosition1 : S::PlayerServePosition2, 0.f);
            Place(GameLogic::AIplayer, first ? S::AIPlayerServePosition1 : S::AIPlayerServePosition2,
                  AIPlayerMove::serveAngle);
            PlayerAnimationController::StopAllPlayerAnimation();
            AIPlayerAnimationController::PlayAIAnimation(AA::AIPLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE);
            co_await eng::Wait{kWaitWhenAIServes};
            // The state changes only after the wait, so whatever depends on the not-yet-served
            // state cannot act while the figures are still settling. The player's branch keeps the
            // same order.
            State::SetCurrentState(State::TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE);
            GameControl::SetTennisIsRunningToPlayer();
            break;
        }
        case GameRule::SERVE_PLACE_3_LEFT:
        case GameRule::SERVE_PLACE_4_RIGHT: {
            const bool left = GameRule::serve_place == GameRule::SERVE_PLACE_3_LEFT;
            KBV_DebugLog::Write(left ? "进入PLAYER_SERVE_PLACE_3_LEFT" : "进入PLAYER_SERVE_PLACE_4_RIGHT");
            Place(GameLogic::player, left ? S::PlayerServePosition3 : S::PlayerServePosition4, PlayerMove::serveAngle);
            Place(GameLogic::AIplayer, left ? S::AIPlayerServePosition3 : S::AIPlayerServePosition4, 0.f);
            // Skipped when the bounce animation is already the current one, so that it is not
            // started over.
            if (PA::currentPlayerState != PA::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE)
                PlayerAnimationController::PlayPlayerAnimation(PA::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
            AIPlayerAnimationController::StopAllAIAnimation();
            co_await eng::Wait{kWaitWhenPlayerServes};
            State::SetCurrentState(State::TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
            GameControl::SetTennisIsRunningToAIPlayer();
            break;
        }
        default:
            break;
    }
    MatchHooks::Call(MatchHooks::Get().cameraFollowPlayer);
    // Input opens last, after the wait and the change of state in the two serve branches.
    GameLogic::inputEnable = true;
}

// Starts the flying ball above the hand's spot on the court, at a fixed height: a hand at (1.2,
// 1.6, -11) gives (1.2, kTossHeight, -11). The height of the toss thus does not vary with the
// animation's pose. Without a held ball the caller's fallback position is used.
void ServeSequence::Toss(eng::GameObject* handBall, const glm::vec3& fallbackHand, const glm::vec3& upVelocity) {
    eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) return;
    const glm::vec3 hand = handBall ? handBall->transform.position() : fallbackHand;
    if (handBall) handBall->SetActive(false);
    ShowBall(true);
    ball->SetPosition({hand.x, kTossHeight, hand.z});
    ball->useGravity = true;
    // Assigned, not added, so speed left from an earlier flight does not alter the toss.
    ball->velocity = upVelocity;
}

eng::Routine ServeSequence::Player_startThrowTennis(GameLogic& logic, float time) {
    ClearContactFlags();
    State::SetPlayerServeState(State::SERVE_STATE_NULL);
    if (time > 0.f) co_await eng::Wait{time};
    // Set after the delay; until then the serve state reads NULL, as the toss has not begun.
    State::SetPlayerServeState(State::SERVE_STATE_KEEPTHROWPOSE);
    Toss(PlayerMove::objectTennis_player, BodyPosition(GameLogic::player), logic.Player_serveUpVelocity);
}

// Plays the strike, waits for the jump, turns the swipe into a pattern and a target, and applies
// the resulting force to the ball. The opponent's best position is worked out in the same step,
// but its run starts later.
eng::Routine ServeSequence::Player_startHitTennis(GameLogic& logic, float deltatime) {
    GameLogic::touchBegin = GameLogic::touchEnd = false;
    PlayerAnimationController::PlayPlayerAnimation(PA::PLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT);
    // Counted at the strike; a fault takes it back.
    GameInning::CountServeStruck(GameRule::PLAYER, GameRule::currentServeFailNum);
    GameLogic::bestHitTime = 1.f;
    State::SetPlayerServeState(State::SERVE_STATE_NULL);
    if (PA::jumpTime > 0.f) co_await eng::Wait{PA::jumpTime};

    // Looked up after the jump wait, because the ball may be gone by then. The serve has already
    // been counted at this point.
    eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) co_return;
    // The swipe is measured from the touch positions as they stand after the jump wait, not as
    // they were when the routine began.
    GameLogic::finger_para.SetFingerPara(GameLogic::touchStartPosition, GameLogic::touchMovedPosition,
                                         GameLogic::fingerTouchTime);
    // A ball that has dropped below the lowest serve height does not end the routine: the opponent
    // is halted, the state is cleared for a frame, and the strike below goes on.
    if (ball->position().y < TennisSpace::game_hit_fail_high.serveHitNetLowestHigh) {
        AIPlayerMove::stopMove();
        State::SetCurrentState(State::TENNIS_STATE_NULL);
        co_await eng::NextFrame{};
    }

    glm::vec3 destination = GameRule::GetDestinationPoint() + glm::vec3(0.f, 0.f, 0.5f);
    int pattern = TS::HIT_SERVE_ZHENGPAI;
    // The limits are lopsided, 10 degrees tighter on one side: place 3 allows -60 to 70, place 4
    // allows -70 to 60.
    const float leftMaxAngle = GameRule::serve_place == GameRule::SERVE_PLACE_3_LEFT ? -60.f : -70.f;
    const float rightMaxAngle = GameRule::serve_place == GameRule::SERVE_PLACE_4_RIGHT ? 60.f : 70.f;
    const GameLogic::fingerPara& swipe = GameLogic::finger_para;
    // A swipe of 0.05 keeps the first pattern whatever its direction; one of 0.4 without
    // fingerTouchUp becomes a backspin serve. The same 0.1 limit below decides whether the swipe
    // aims the ball or the default destination stands.
    if (swipe.actualLength > 0.1f && !swipe.fingerTouchUp) pattern = TS::HIT_SERVE_BACKSPIN;
    // The aim reads the serve's pattern for its side margin and depth, so it is set first.
    TS::SetCurrentHitMethod(pattern);
    if (swipe.actualLength > 0.1f)
        destination = PhysicsCalculate::PlayerGetServePosition(leftMaxAngle, rightMaxAngle, swipe.direction,
                                                               ball->position(), destination);

    // Read after the waits, since the ball keeps moving during them and the force has to fit its
    // motion at the strike.
    const glm::vec3 position = ball->position();
    const glm::vec3 v = ball->velocity;
    const float m = ball->mass;
    TennisHitForce::GetPlayerRacketVelocityAndAngle(logic.transform().position(), position, v, m, pattern, 1.f,
                                                    deltatime, destination);
    State::SetCurrentState(State::TENNIS_STATE_PLAYER_HAS_SERVE);

    const float angle = TennisHitForce::playerRacketAngle;
    const glm::vec3 hitForce =
        TennisHitForce::GetForceByMassAndVelocity(TennisHitForce::playerRacketHitVelocity, 1.f, deltatime);
    const glm::vec3 SupportForce = TennisHitForce::GetTheSupportForceFromPlayerHitForce(hitForce, angle, 1.f);
    // The rebound share is added only above an angle of 1; at or below it the support force acts
    // alone. The hit sound at the end uses the same limit.
    const glm::vec3 AntimissileForce =
        angle > 1.f ? TennisHitForce::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(
                          v, m, deltatime, angle, 0.3f)
                    : glm::vec3(0.f);
    const glm::vec3 force = SupportForce + AntimissileForce;
    ball->AddForce(force);

    // This is the ball's momentum after the strike, impulse plus mass times speed. With force (0,
    // 0, 100), deltatime 0.02, m 0.5 and v (0, -2, 0) it is (0, -1, 2), and lastForce becomes (0,
    // -50, 100). Deltatime must not be zero, as it divides here.
    const glm::vec3 lastVelocity = force * deltatime + m * v;
    const glm::vec3 lastForce = lastVelocity / deltatime;
    const glm::vec3 hitBestPositin = TennisHitForce::GetAIPlayerBestStandPositionAndSetHitMethod(
        lastForce, m, deltatime, position, Player::currentMethod);
    const bool fast = StrokeSequence::SetTennisTrailRenderer(lastVelocity, false, false);
    StrokeEvent::Emit({false, true, 0, pattern, PlayerMove::playerCurrentRunMode, lastVelocity, angle, fast});
    State::SetPlayerServeState(State::SERVE_STATE_FINISH_SERVE);

    // The opponent reacts only after this delay. It runs to the point worked out at the strike,
    // but from where it stands when the wait is over.
    co_await eng::Wait{GameLogic::serveActiveTime};
    AIPlayerMove::NewRunToTheBestPlaceToHitTennis(BodyPosition(GameLogic::AIplayer), hitBestPositin, lastVelocity);
    AIPlayerMove::SetHitMethod(AIPlayerDifficulty::GetAIPlayerHitMethod(glm::vec3(0.f)));
    GameControl::SetTennisIsRunningToAIPlayer();
    if (angle > 1.f) MatchHooks::Call(MatchHooks::Get().playSound, AudioName::HitTennis);
}

eng::Routine ServeSequence::AI_startThrowTennis(GameLogic& logic, float time) {
    ClearContactFlags();
    if (time > 0.f) co_await eng::Wait{time};
    // Checked before the toss so that the pose state is set only when there is a ball to throw;
    // the player's routine sets its state in either case.
    if (!GameControl::Tennis) co_return;
    Toss(AIPlayerMove::objectTennis_AI, BodyPosition(GameLogic::AIplayer), logic.AI_serveUpVelocity);
    State::SetAIPlayerServeState(State::AI_SERVE_STATE_KEEPTHROWPOSE);
}

eng::Routine ServeSequence::AI_startHitTennis(GameLogic& logic, float time, float deltatime) {
    // Counted before the delay and before the kind is drawn, so a toss left unstruck counts as a
    // serve too.
    GameInning::CountServeStruck(GameRule::AI_PLAYER, GameRule::currentServeFailNum);
    if (time > 0.f) co_await eng::Wait{time};
    eng::Rigidbody* ball = GameControl::Tennis;
    if (!ball) co_return;

    const int kind = AIPlayerDifficulty::GetAIServeHitMethod();
    // Stays zero for an unstruck toss and is reported that way in the stroke event.
    glm::vec3 launch{0.f};
    // The first kind is a toss left unstruck: it falls and is called a fault.
    if (kind != TS::HIT_FAQIU0) {
        const glm::vec3 target = AIPlayerDifficulty::GetAIPlayerServePlace();
        const glm::vec3 F = TennisHitForce::getForceToArriveDes(*ball, target, kind, deltatime);
        const glm::vec3 position = ball->position();
        const float m = ball->mass;
        ball->AddForce(F);
        State::SetCurrentState(State::TENNIS_STATE_AIPLAYER_HAS_SERVE);
        // Momentum again, as in the player's strike. It relies on AddForce leaving the velocity
        // unchanged until the next physics step; otherwise the impulse would be counted twice.
        launch = F * deltatime + m * ball->velocity;
        const glm::vec3 best =
            TennisHitForce::GetPlayerBestStandPositionAndSetHitMethod(launch / deltatime, m, deltatime, position, kind);
        // The player's reaction runs as its own routine, so this one goes on to report the stroke
        // without waiting for it.
        logic.StartRoutine(StrokeSequence::WaitPlayerActionTime(best, launch, false));
    }
    // The kind is tested first, so HighSpeedTrail is not called for a ball that was not struck.
    const bool fast = kind != TS::HIT_FAQIU0 && StrokeSequence::HighSpeedTrail(launch, false, true);
    StrokeEvent::Emit({true, true, 0, kind, AIPlayerMove::AIplayerCurrentRunMode, launch, 0.f, fast});
    AI_ServeAndHitTennisDoTheSameThing();
    MatchHooks::Call(MatchHooks::Get().playSound, AudioName::HitTennis);
}

void ServeSequence::AI_ServeAndHitTennisDoTheSameThing() { GameControl::SetTennisIsRunningToPlayer(); }

}  // namespace game
