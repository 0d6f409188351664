/*
 * Moves the human player's body through a rally: pick a stroke, plan a run, time the clips against
 * the ball, then recover. NewRunToTheBestPlaceToHitTennis and RunToResetPosition each set the run
 * mode and hand a destination to setRunToDestination, which starts the motion. Update then steps
 * that motion each frame and reacts to its events: a finished stroke run starts three routines for
 * the ready clip, the hit clip and the hit window, while a finished jump starts the recovery. The
 * state is static and shared, and Publish copies the part that shots need into ShotInputs, so it
 * has to follow changes to those fields.
 */
#include "game/players/PlayerMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/MoverArrival.h"
#include "game/players/RunEvent.h"
#include "game/players/Player.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/players/PlayerAnimationController.h"

namespace game {

using R = RunPlanner;
using TS = TennisScript;
using Anim = PlayerAnimationControl;

eng::GameObject* PlayerMove::objectTennis_player = nullptr;
// srcRunSpeed is the base that ApplyRunSpeed adds to; runSpeed is the result that runs are planned
// with.
float PlayerMove::srcRunSpeed = 4.8f, PlayerMove::runSpeed = 4.8f;
float PlayerMove::highPressureAddspeed = 0.8f, PlayerMove::velloyAddspeed = 0.3f, PlayerMove::runToNetAddspeed = 0.6f;
float PlayerMove::runLeftOrRightSpeed = 3.5f, PlayerMove::runBackSpeed = 4.f;
glm::vec3 PlayerMove::realVelocity{0.f};
float PlayerMove::runtime = 0.f, PlayerMove::allRuntime = 0.f;
// Time left until the ball arrives, counted from the last setWaitTimeAndStart call; it does not
// tick down by itself.
float PlayerMove::waitTimeConst = 0.f;
float PlayerMove::useDoubleLeftHandsTime = 0.35f, PlayerMove::useDoubleRightHandsTime = 0.35f;
glm::vec3 PlayerMove::PlayerRunToDestination{0.f};
// The ball's contact point as handed in, whereas PlayerRunToDestination is where the body goes, on
// the ground at y = 0.
glm::vec3 PlayerMove::TennisReachPosition{0.f};
int PlayerMove::playerCurrentMoveState = PLAYER_NOT_MOVE, PlayerMove::savePlayerCurrentMoveState = PLAYER_NOT_MOVE;
int PlayerMove::playerCurrentRunMode = PLAYER_MODE_NULL;
float PlayerMove::aroundAngle = 0.f;
float PlayerMove::serveAngle = 195.f;
glm::vec3 PlayerMove::jumpVelocity{0.f}, PlayerMove::loadVelocity{0.f};
float PlayerMove::reachRunTime = 0.f, PlayerMove::jumpTime = 0.f, PlayerMove::loadTime = 0.f;
glm::vec3 PlayerMove::jumpStart{0.f};
PlayerMove::RPsituate PlayerMove::playerSituate = PlayerMove::kSituate;
float PlayerMove::closetPosition = TennisSpace::closetHitZPosition_player;
eng::Transform* PlayerMove::staticTransform = nullptr;
PlayerMove* PlayerMove::instance = nullptr;

namespace {
void Play(int state) { PlayerAnimationController::PlayPlayerAnimation(static_cast<Anim::PlayerAnimationState>(state)); }
void StopAnimations() { PlayerAnimationController::StopAllPlayerAnimation(); }
// When the ball, as it flies now, reaches the depth of the run's destination.
float BallArrival() {
    // The hit method decides whether the estimate is for a ball met after its bounce. The depth
    // comes from PlayerRunToDestination, so the run has to be set before this is asked.
    const bool afterLand = TS::playerCurrentHitMethod == TS::PLAYER_HIT_METHOD_AFTER_LAND;
    return MoverArrival::Estimate(PlayerMove::PlayerRunToDestination.z, afterLand,
                                  GroundCollisionPlane001::CollisionPlayerSide, 1.f);
}
}  // namespace

BodyMotion PlayerMove::Motion() {
    // No BodyMotion is kept between calls; this one is built from the static fields each time. The
    // list is positional and several neighbours share a type, so swapping two of them would still
    // compile.
    return {playerCurrentMoveState, savePlayerCurrentMoveState, realVelocity, runtime,  allRuntime, jumpVelocity,
            loadVelocity,           reachRunTime,               jumpTime,     loadTime, jumpStart};
}

glm::vec3 PlayerMove::BodyPosition() {
    // The rally's player object comes first, then this component's transform, and the origin if
    // neither exists.
    if (GameLogic::player) return GameLogic::player->transform.position();
    return staticTransform ? staticTransform->position() : glm::vec3(0.f);
}

void PlayerMove::Publish() {
    ShotInputs::PlayerRunToDestination = PlayerRunToDestination;
    ShotInputs::playerCurrentRunMode = playerCurrentRunMode;
    ShotInputs::playerRunSpeed = runSpeed;
    // Also positional: the offsets must stay in the order of the fields in
    // ShotInputs::playerSituate.
    ShotInputs::playerSituate = {playerSituate.highPressureHigh,     playerSituate.highPressureLow,
                                 playerSituate.backhandHighBlock,    playerSituate.backhandLowAfterLand,
                                 playerSituate.forehandHighBlock,    playerSituate.forehandLowAfterLand,
                                 playerSituate.lefthandVolley,       playerSituate.rightVolley};
}

void PlayerMove::ApplyRunSpeed(float screenAdd, float equipmentAdd) {
    // Starts from srcRunSpeed rather than runSpeed, so repeated calls don't pile up. Adds of 0.2
    // and 0.1 give 4.8 + 0.3 = 5.1, and the next line replaces the slower default of 4 for running
    // back with that same 5.1.
    runSpeed = srcRunSpeed + screenAdd + equipmentAdd;
    runBackSpeed = runSpeed;
    Publish();
}

void PlayerMove::NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition, const glm::vec3& desPosition,
                                                 const glm::vec3& tennisVelocity) {
    TennisReachPosition = desPosition;
    // Without a ball object, the contact depth serves as the ball's depth.
    const float ballZ = GameControl::Tennis ? GameControl::Tennis->position().z : desPosition.z;
    const R::StrokeInput in{TS::playerCurrentHitMethod, desPosition,           BodyPosition().x, 1.f,
                            &playerSituate,             useDoubleLeftHandsTime, useDoubleRightHandsTime};
    // The planner calls back with candidate destinations to learn the time to spare at each. That
    // test uses plain runSpeed, without the extra that setRunToDestination may add for a smash,
    // volley or block.
    const R::Stroke stroke = R::ChooseStroke(in, [&](const glm::vec3& d) {
        return R::SpareTime(ballZ, tennisVelocity.z, d, startPosition, runSpeed);
    });
    playerCurrentRunMode = stroke.mode;
    // The training course's lessons teach the slice: every groundstroke becomes one.
    if (GameRule::currentGameMode == GameRule::TRANNING && GroundCollisionPlane001::tranningNum > 0) {
        // Changes the mode alone: the destination still carries the contact offset of the stroke
        // first chosen.
        if (playerCurrentRunMode == PLAYER_MODE_LEFT_HAND_AFTER_LAND ||
            playerCurrentRunMode == PLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND)
            playerCurrentRunMode = PLAYER_MODE_LEFT_HAND_BACKSPIN;
        if (playerCurrentRunMode == PLAYER_MODE_RIGHT_HAND_AFTER_LAND ||
            playerCurrentRunMode == PLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND)
            playerCurrentRunMode = PLAYER_MODE_RIGHT_HAND_BACKSPIN;
    }
    // Needs the final run mode, which decides the speed extras and is published there. It also
    // comes before the ball estimate, which reads the new destination, and before allRuntime is
    // passed on.
    setRunToDestination(startPosition, stroke.destination);
    const float ballIn = BallArrival();
    RunEvent::Emit(false, playerCurrentRunMode, allRuntime, ballIn);
    // The last argument is the time until the ready clip is due: a ball arriving in 1.2 with a
    // toReady of 0.4 gives 0.8. It can be negative when the ball is close.
    PlayerAnimationController::TakeBackWhileRunning(playerCurrentRunMode, allRuntime,
                                                    ballIn - R::TimingOf(playerCurrentRunMode).toReady);
}

void PlayerMove::setRunToDestination(const glm::vec3& srcPostion, glm::vec3 desPosition) {
    // Only an unset, zero destination lies this close to the frame's origin.
    if (glm::length(desPosition) < 1.f) return;
    const int method = TS::playerCurrentHitMethod;
    const bool reset = playerCurrentRunMode == PLAYER_MODE_RESET;
    const bool smash = method == TS::PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH || method == TS::PLAYER_HIT_METHOD_HIGH_PRESSURE_LOW;
    float speed = runSpeed;
    // The hit method can still be that of the stroke just played when a recovery run starts, hence
    // the reset test here and for the volley. At base speed a smash runs at 4.8 + 0.8 = 5.6 and a
    // volley at 5.1.
    if (smash && !reset) speed += highPressureAddspeed;
    if (method == TS::PLAYER_HIT_METHOD_VOLLEY && !reset) speed += velloyAddspeed;
    // For a recovery, RunToResetPosition has just stored the stand position tested here. A block
    // sees whichever one was stored last.
    if ((reset || method == TS::PLAYER_HIT_METHOD_BLOCK) &&
        TennisSpace::playerCurrentStandPosition == TennisSpace::PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND)
        speed += runToNetAddspeed;
    // Smaller z is nearer the net, so this stops the body from running closer than closetPosition.
    if (desPosition.z < closetPosition) desPosition.z = closetPosition;

    // A standing run leaves this at zero, so SetPlayerAroundAngle below turns the body to the
    // plain resetAngle.
    aroundAngle = 0.f;
    const R::Run run = R::PlanRun(desPosition - srcPostion, {1.f, 0.4f, 0.3f}, {speed, runLeftOrRightSpeed, runBackSpeed});
    PlayerRunToDestination = {desPosition.x, 0.f, desPosition.z};
    // A stand skips the frame that stops the previous stroke's routines, so
    // stop them here: one stroke must never open two hit windows.
    if (run.standing && instance) instance->StopAllRoutines();
    Motion().BeginRun(staticTransform, run);
    // Has to come before the run clip, since it stops whatever is playing and clears the current
    // state.
    StopAnimations();
    if (!run.standing) {
        aroundAngle = run.aroundAngle;
        PlayRunAnimation(run.state, run.allRuntime);
    }
    SetPlayerAroundAngle();
    Publish();
}

void PlayerMove::PlayRunAnimation(int state, float runTime) {
    // A run time of zero or less, or of 8 and above, gets no run clip; the motion itself has
    // already begun.
    if (!(runTime > 0.f && runTime < 8.f)) return;
    switch (state) {
        case PLAYER_TOWARDS_LEFT: Play(Anim::PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_LEFT); break;
        case PLAYER_TOWARDS_RIGHT: Play(Anim::PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_RIGHT); break;
        case PLAYER_TOWARDS_BACKWARD: Play(Anim::PLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK); break;
        // Forward and diagonal runs share one clip, whose pace is chosen before it starts: quick
        // for a smash, slow otherwise and for recoveries.
        default: {
            const int method = TS::playerCurrentHitMethod;
            const bool smash =
                method == TS::PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH || method == TS::PLAYER_HIT_METHOD_HIGH_PRESSURE_LOW;
            Anim::runspeed = smash && playerCurrentRunMode != PLAYER_MODE_RESET ? Anim::runQuick : Anim::runSlow;
            Play(Anim::PLAYER_ANIMATION_FROM_IDLE_TO_RUN);
        }
    }
}

// Picks the recovery spot by how deep the body stands. The tests go from the baseline towards the
// net with falling z, and each branch relies on the earlier ones having failed, so their order
// matters. Where z isn't replaced, the body keeps its depth and shifts sideways to the planner's
// x.
void PlayerMove::RunToResetPosition(const glm::vec3& AIBestHitPosition, const glm::vec3& srcPosition) {
    using S = TennisSpace;
    const float m = S::middleMiddle.x;
    const float ax = AIBestHitPosition.x;
    float x = R::RecoveryX(srcPosition.x, ax);
    float z = srcPosition.z;
    const float sz = srcPosition.z;
    int area;
    if (sz > S::playerRunToBottomZ) {
        z = S::PlayerBottomPosition.z;
        area = S::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    } else if (sz >= S::playerAfterLandZ) {
        area = S::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    } else if (sz >= S::playerAfterLandOrVolleyZ1) {
        area = S::PLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY;
    } else if (sz >= S::playerAfterLandOrVolleyZ2) {
        // After a slice or a volley from this band the player moves up to the net; after other
        // strokes he holds his depth.
        if (Player::currentMethod == TS::HIT_BACKSPIN || TS::playerCurrentHitMethod == TS::PLAYER_HIT_METHOD_VOLLEY) {
            x = S::PlayerCloseNetPosition.x;
            z = S::PlayerCloseNetPosition.z;
            area = S::PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND;
        } else {
            area = S::PLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND;
        }
    } else if (sz >= S::playerVolleyZ || sz >= S::PlayerCloseNetPosition.z) {
        area = sz >= S::playerVolleyZ ? S::PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND
                                      : S::PLAYER_STAND_CLOSE_NET_USE_BLOCK;
        z = S::PlayerCloseNetPosition.z;
        // Mirrors the net position about the middle line to cover the opponent's side. With m = 0
        // and a net x of 1, a contact point at 0.5 gives 1, and one at -0.5 gives -1.
        x = ax > m ? S::PlayerCloseNetPosition.x : 2.f * m - S::PlayerCloseNetPosition.x;
    } else {
        area = S::PLAYER_STAND_CLOSE_NET_USE_BLOCK;
    }
    // Stored before the run is planned, because setRunToDestination reads it for the extra net
    // speed.
    S::playerCurrentStandPosition = area;
    // Overrides the x of every branch above: with the serve, the player recovers to the middle.
    if (TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE) x = m;
    // Marks the run as a recovery, so it gets no smash or volley extra and its end starts no hit
    // routines.
    playerCurrentRunMode = PLAYER_MODE_RESET;
    setRunToDestination(srcPosition, {x, srcPosition.y, z});
}

void PlayerMove::stopMove() {
    PlayerRunToDestination = TennisReachPosition = glm::vec3(0.f);
    Motion().Stop(staticTransform);
    StopAnimations();
    Publish();
}

void PlayerMove::LetPlayerReachTennisWhenServe() {
    if (staticTransform) Motion().StartServeJump(*staticTransform);
}

void PlayerMove::LetPlayerReachTennisWhenHitHighPressure() {
    if (staticTransform) Motion().StartSmashJump(*staticTransform, playerSituate.highPressureHigh);
}

void PlayerMove::ResetPlayerAngle() {
    if (staticTransform) staticTransform->SetRotation(eng::Transform::Euler({0.f, resetAngle, 0.f}));
}

void PlayerMove::SetPlayerAroundAngle() {
    // The turn is relative to resetAngle and used once: an aroundAngle of 30 gives 210 degrees,
    // and a second call gives 180 again because the angle is cleared.
    if (staticTransform) staticTransform->SetRotation(eng::Transform::Euler({0.f, resetAngle + aroundAngle, 0.f}));
    aroundAngle = 0.f;
}

void PlayerMove::setWaitTimeAndStart() { waitTimeConst = BallArrival(); }

// Turns a block or groundstroke into a slice of the same hand when the finger has swiped down. The
// swipe must be longer than 10 with a negative y: (3, -12) is about 12.4 long and converts, (12,
// 2) does not. Volleys and smashes are left alone, and a slice matches neither list, so calling
// this repeatedly is harmless.
void PlayerMove::ConvertToSlice() {
    const int finger = GameLogic::currentFingerState;
    if (finger != GameLogic::FINGER_STATE_MOVE && finger != GameLogic::FINGER_STATE_ENDED) return;
    const glm::vec3 swipe = GameLogic::touchMovedPosition - GameLogic::touchStartPosition;
    if (!(glm::length(swipe) > 10.f && swipe.y < 0.f)) return;
    int& mode = playerCurrentRunMode;
    if (mode == PLAYER_MODE_LEFT_HAND_BLOCK || mode == PLAYER_MODE_LEFT_HAND_AFTER_LAND ||
        mode == PLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND)
        mode = PLAYER_MODE_LEFT_HAND_BACKSPIN;
    else if (mode == PLAYER_MODE_RIGHT_HAND_BLOCK || mode == PLAYER_MODE_RIGHT_HAND_AFTER_LAND ||
             mode == PLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND)
        mode = PLAYER_MODE_RIGHT_HAND_BACKSPIN;
    // The mode is the one published field that changes here, so a full Publish isn't needed.
    ShotInputs::playerCurrentRunMode = mode;
}

eng::Routine PlayerMove::PlayReadyToHitAnimation() {
    // Modes above PLAYER_MODE_RESET are strokes; the null and reset modes have no ready clip to
    // time.
    if (playerCurrentRunMode > PLAYER_MODE_RESET) {
        const float wait = waitTimeConst - R::TimingOf(playerCurrentRunMode).toReady;
        if (wait > 0.f) co_await eng::Wait{wait};
    }
    ConvertToSlice();
    // Checked again because the mode may have become a recovery during the wait. The clip is
    // looked up after the conversion, so a slice gets its own.
    if (playerCurrentRunMode > PLAYER_MODE_RESET) Play(R::TimingOf(playerCurrentRunMode).playerReadyState);
}

eng::Routine PlayerMove::PlayHitAnimation() {
    if (playerCurrentRunMode <= PLAYER_MODE_RESET) co_return;
    // The clip must start reachHit before the ball arrives. With the ball 1.0 away and a reachHit
    // of 0.3 the first wait is 0.7; if the new estimate then says 0.35, another 0.05 follows. A
    // wait of zero or less is skipped and the routine goes straight on.
    float wait = waitTimeConst - R::TimingOf(playerCurrentRunMode).reachHit;
    if (wait > 0.f) co_await eng::Wait{wait};
    ConvertToSlice();
    // A second estimate corrects the first wait for the ball's real flight.
    setWaitTimeAndStart();
    // Reads the timing again as well, since the conversion just above may have switched to a slice
    // with a different reachHit.
    wait = waitTimeConst - R::TimingOf(playerCurrentRunMode).reachHit;
    if (wait > 0.f) co_await eng::Wait{wait};
    // Gives a swipe made during the second wait a last chance to count before the clip is chosen.
    ConvertToSlice();
    Play(R::TimingOf(playerCurrentRunMode).playerHitState);
}

eng::Routine PlayerMove::LetPlayerHitTennis(float waittime) {
    const int method = TS::playerCurrentHitMethod;
    // Balls played after the bounce and blocks open the hit window after the delay; volleys and
    // smashes open it at once.
    if ((method == TS::PLAYER_HIT_METHOD_AFTER_LAND || method == TS::PLAYER_HIT_METHOD_BLOCK) && waittime > 0.f)
        co_await eng::Wait{waittime};
    GameLogic::canPlayerHitTennis = true;
}

// Everything is in place on waking: the scene assembly adds the component
// and places the body for the serve in the same frame.
void PlayerMove::Awake() {
    if (!instance) instance = this;
    playerSituate = kSituate;
    staticTransform = &transform();
    objectTennis_player = eng::FindWithTag("tennis_Player");
    if (objectTennis_player) objectTennis_player->SetActive(false);
    Publish();
    // Gives the animation component its way back to the body. The lambda reads objectTennis_player
    // when called, so after OnDestroy it returns null instead of a stale pointer.
    Anim::mover = {&ResetPlayerAngle, &LetPlayerReachTennisWhenServe, &LetPlayerReachTennisWhenHitHighPressure,
                   [] { return objectTennis_player; }};
}

void PlayerMove::Update() {
    switch (Motion().Step(transform(), eng::Time::deltaTime())) {
        case BodyMotion::Event::StopRoutines:
            StopAllRoutines();
            break;
        case BodyMotion::Event::RunEnded:
            StopAnimations();
            // The run may have turned the body, so it faces resetAngle again before the stroke.
            ResetPlayerAngle();
            if (playerCurrentRunMode == PLAYER_MODE_RESET) break;
            // Must come before the routines start, as the ready and hit routines work out their
            // first waits from waitTimeConst.
            setWaitTimeAndStart();
            StartRoutine(PlayReadyToHitAnimation());
            StartRoutine(PlayHitAnimation());
            StartRoutine(LetPlayerHitTennis(Player::actionTime));
            break;
        case BodyMotion::Event::JumpEnded:
            Play(Anim::PLAYER_ANIMATION_TO_IDLE);
            // Passing the origin means the recovery side is worked out for a contact point at x =
            // 0.
            RunToResetPosition(glm::vec3(0.f), transform().position());
            break;
        case BodyMotion::Event::None:
            break;
    }
}

void PlayerMove::OnDestroy() {
    // The two comparisons let a component that is going away clear just the pointers that refer to
    // itself, not those of another one.
    if (instance == this) instance = nullptr;
    if (staticTransform == &transform()) staticTransform = nullptr;
    objectTennis_player = nullptr;  // it goes with the body
}

// Repeats the starting values from the definitions at the top; a default changed there has to be
// changed here too, or the value after a reset will differ from that at program start.
void PlayerMove::ResetStatics() {
    objectTennis_player = nullptr;
    srcRunSpeed = runSpeed = 4.8f;
    highPressureAddspeed = 0.8f;
    velloyAddspeed = 0.3f;
    runToNetAddspeed = 0.6f;
    runLeftOrRightSpeed = 3.5f;
    runBackSpeed = 4.f;
    realVelocity = glm::vec3(0.f);
    runtime = allRuntime = waitTimeConst = 0.f;
    useDoubleLeftHandsTime = useDoubleRightHandsTime = 0.35f;
    PlayerRunToDestination = TennisReachPosition = glm::vec3(0.f);
    playerCurrentMoveState = savePlayerCurrentMoveState = PLAYER_NOT_MOVE;
    playerCurrentRunMode = PLAYER_MODE_NULL;
    aroundAngle = 0.f;
    serveAngle = 195.f;
    jumpVelocity = loadVelocity = jumpStart = glm::vec3(0.f);
    reachRunTime = jumpTime = loadTime = 0.f;
    playerSituate = kSituate;
    closetPosition = TennisSpace::closetHitZPosition_player;
    staticTransform = nullptr;
    instance = nullptr;
}

// The bool exists for its initializer, which registers the reset during static initialization.
static const bool kRegistered = eng::RegisterStaticReset(&PlayerMove::ResetStatics);

}  // namespace game
