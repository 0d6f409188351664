/*
 * Moves the computer opponent to the ball, times its stroke and sends it back to a waiting place
 * afterwards. A run request picks a stroke and a destination, setRunToDestination turns these into
 * a planned run, and Update steps that run. When a run to the ball ends, Update estimates the
 * ball's arrival and starts the routines that play the stroke and permit the hit; a recovery run
 * ends without them. The state is static and shared by these steps, so the run mode must be set
 * before a run is planned, and the destination before the ball is timed.
 */
#include "game/players/AIPlayerMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/AIPlayerDifficulty.h"
#include "game/players/MoverArrival.h"
#include "game/players/RunEvent.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/players/PlayerMove.h"
#include "game/players/FigureJoints.h"

namespace game {

using R = RunPlanner;
using TS = TennisScript;
using Anim = PlayerAnimationControl;
using AIAnim = AIPlayerAnimationControl;

eng::GameObject* AIPlayerMove::objectTennis_AI = nullptr;
int AIPlayerMove::AIplayerHitMethod = TS::HIT_SERVE_ZHENGPAI;
// Bonuses added to the difficulty's run speed, not factors: with a run speed of 5, a smash is run
// at 5.8 and a volley at 5.3.
float AIPlayerMove::highPressureAddSpeed = 0.8f, AIPlayerMove::velloyAddspeed = 0.3f, AIPlayerMove::runToNetSpeed = 0.4f;
glm::vec3 AIPlayerMove::realVelocity{0.f};
float AIPlayerMove::runtime = 0.f, AIPlayerMove::allRuntime = 0.f;
float AIPlayerMove::waitTimeConst = 0.f;
glm::vec3 AIPlayerMove::AIPlayerRunToDestination{0.f};
glm::vec3 AIPlayerMove::TennisReachPosition{0.f};
int AIPlayerMove::AIplayerCurrentMoveState = AIPLAYER_NOT_MOVE;
int AIPlayerMove::saveAIplayerCurrentMoveState = AIPLAYER_NOT_MOVE;
int AIPlayerMove::AIplayerCurrentRunMode = AIPLAYER_MODE_NULL;
float AIPlayerMove::aroundAngle = 0.f;
float AIPlayerMove::serveAngle = 20.f;
glm::vec3 AIPlayerMove::jumpVelocity{0.f}, AIPlayerMove::loadVelocity{0.f};
float AIPlayerMove::reachRunTime = 0.f, AIPlayerMove::jumpTime = 0.f, AIPlayerMove::loadTime = 0.f;
glm::vec3 AIPlayerMove::jumpStart{0.f};
AIPlayerMove::RPsituate AIPlayerMove::AIplayerSituate = AIPlayerMove::kSituate;
float AIPlayerMove::closetPosition = TennisSpace::closetHitZPosition_AIplayer;
eng::Transform* AIPlayerMove::staticTransform = nullptr;
AIPlayerMove* AIPlayerMove::instance = nullptr;

namespace {
void Play(int state) { AIPlayerAnimationController::PlayAIAnimation(static_cast<AIAnim::AIPlayerAnimationState>(state)); }
void StopAnimations() { AIPlayerAnimationController::StopAllAIAnimation(); }
// The opponent's stroke states are numbered one below the player's.
int OwnState(int playerState) { return playerState - 1; }
// When the ball, as it flies now, reaches the depth of the run's destination.
float BallArrival() {
    // Relies on the stored destination, so setRunToDestination must have run first; the z it
    // stores is already capped near the net.
    const bool afterLand = TS::AIplayerCurrentHitMethod == TS::AIPLAYER_HIT_METHOD_AFTER_LAND;
    return MoverArrival::Estimate(AIPlayerMove::AIPlayerRunToDestination.z, afterLand,
                                  GroundCollisionPlane001::CollisionAIPlayerSide, -1.f);
}
}  // namespace

BodyMotion AIPlayerMove::Motion() {
    // Matched to BodyMotion by position. Neighbours such as jumpVelocity and loadVelocity share a
    // type, so swapping two would compile and mix up their roles.
    return {AIplayerCurrentMoveState, saveAIplayerCurrentMoveState, realVelocity, runtime,  allRuntime, jumpVelocity,
            loadVelocity,             reachRunTime,                 jumpTime,     loadTime, jumpStart};
}

glm::vec3 AIPlayerMove::BodyPosition() {
    if (GameLogic::AIplayer) return GameLogic::AIplayer->transform.position();
    return staticTransform ? staticTransform->position() : glm::vec3(0.f);
}

void AIPlayerMove::Publish() {
    // ShotInputs holds its own copies, so this must run after a change of run mode or bonus for
    // the shot maths to see it.
    ShotInputs::AIplayerCurrentRunMode = AIplayerCurrentRunMode;
    ShotInputs::AIHighPressureAddSpeed = highPressureAddSpeed;
    ShotInputs::AIVelloyAddspeed = velloyAddspeed;
    ShotInputs::AIRunToNetSpeed = runToNetSpeed;
}

void AIPlayerMove::SetHitMethod(int pattern) {
    // Publish does not carry the pattern, so both copies are written here together.
    AIplayerHitMethod = pattern;
    ShotInputs::AIplayerHitMethod = pattern;
}

void AIPlayerMove::NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition, const glm::vec3& desPosition,
                                                   const glm::vec3& tennisVelocity) {
    TennisReachPosition = desPosition;
    const float ballZ = GameControl::Tennis ? GameControl::Tennis->position().z : desPosition.z;
    const float threshold = PlayerMove::useDoubleLeftHandsTime;
    const R::StrokeInput in{TS::AIplayerCurrentHitMethod, desPosition, BodyPosition().x, -1.f, &AIplayerSituate,
                            threshold,                    threshold};
    // The callback lets the planner weigh candidate places: for a place d it returns the time to
    // spare at the plain run speed, without the smash, volley or net bonus.
    const R::Stroke stroke = R::ChooseStroke(in, [&](const glm::vec3& d) {
        return R::SpareTime(ballZ, tennisVelocity.z, d, startPosition, AIPlayerDifficulty::runSpeed);
    });
    // Set before planning, because setRunToDestination tests for the reset mode; a leftover reset
    // from the last recovery would cost a smash or volley its speed bonus.
    AIplayerCurrentRunMode = stroke.mode;
    setRunToDestination(startPosition, stroke.destination);
    const float ballIn = BallArrival();
    RunEvent::Emit(true, AIplayerCurrentRunMode, allRuntime, ballIn);
    // The last argument is the time left until the ready pose is due: with the ball 1.2 s away and
    // toReady 0.5 s, 0.7 s remain. It goes negative when the ball is too close.
    AIPlayerAnimationController::TakeBackWhileRunning(AIplayerCurrentRunMode, allRuntime,
                                                      ballIn - R::TimingOf(AIplayerCurrentRunMode).toReady);
}

void AIPlayerMove::setRunToDestination(const glm::vec3& srcPostion, glm::vec3 desPosition) {
    const int method = TS::AIplayerCurrentHitMethod;
    const bool reset = AIplayerCurrentRunMode == AIPLAYER_MODE_RESET;
    const bool smash =
        method == TS::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH || method == TS::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW;
    float speed = AIPlayerDifficulty::runSpeed;
    // At most one bonus is added: the method holds a single value, and a reset run rules out the
    // first two, leaving it only the one for going to the net.
    if (smash && !reset) speed += highPressureAddSpeed;
    if (method == TS::AIPLAYER_HIT_METHOD_VOLLEY && !reset) speed += velloyAddspeed;
    if ((reset || method == TS::AIPLAYER_HIT_METHOD_BLOCK) &&
        TennisSpace::AIplayerCurrentStandPosition == TennisSpace::AIPLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND)
        speed += runToNetSpeed;
    // The net lies towards +z from the opponent, so this cap stops it from running closer to the
    // net than allowed.
    if (desPosition.z > closetPosition) desPosition.z = closetPosition;

    // A standing plan leaves this at 0, so the SetPlayerAroundAngle call below turns the body
    // straight.
    aroundAngle = 0.f;
    const R::Run run = R::PlanRun(desPosition - srcPostion, {-1.f, 0.3f, 0.2f},
                                  {speed, AIPlayerDifficulty::runLeftOrRightSpeed, AIPlayerDifficulty::runBackSpeed});
    AIPlayerRunToDestination = {desPosition.x, 0.f, desPosition.z};
    // A stand skips the frame that stops the previous stroke's routines.
    if (run.standing && instance) instance->StopAllRoutines();
    Motion().BeginRun(staticTransform, run);
    // Comes before PlayRunAnimation, otherwise it would stop the run animation just started.
    StopAnimations();
    if (!run.standing) {
        aroundAngle = run.aroundAngle;
        PlayRunAnimation(run.state, run.allRuntime);
    }
    SetPlayerAroundAngle();
    Publish();
}

void AIPlayerMove::PlayRunAnimation(int state, float runTime) {
    // Written as a negated range so that NaN is turned away too, along with 0, negative times and
    // 8 s or more; no run animation starts then.
    if (!(runTime > 0.f && runTime < 8.f)) return;
    switch (state) {
        case AIPLAYER_TOWARDS_BACKWARD: Play(AIAnim::AIPLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK); break;
        case AIPLAYER_TOWARDS_LEFT: Play(AIAnim::AIPLAYER_ANIMATION_FROM_IDLE_TO_MOVE_LEFT); break;
        case AIPLAYER_TOWARDS_RIGHT: Play(AIAnim::AIPLAYER_ANIMATION_FROM_IDLE_TO_MOVE_RIGHT); break;
        default: {
            const int method = TS::AIplayerCurrentHitMethod;
            const bool smash = method == TS::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH ||
                               method == TS::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW;
            // The quick pace is for a smash still to be played; a recovery run is in reset mode
            // and gets the slow one, even if the method still names the smash.
            Anim::runspeed = smash && AIplayerCurrentRunMode != AIPLAYER_MODE_RESET ? Anim::runQuick : Anim::runSlow;
            Play(AIAnim::AIPLAYER_ANIMATION_FROM_IDLE_TO_RUN);
        }
    }
}

void AIPlayerMove::RunToResetPosition(const glm::vec3& playerBestHitPosition, const glm::vec3& srcPosition) {
    using S = TennisSpace;
    const float m = S::middleMiddle.x;
    const float px = playerBestHitPosition.x;
    float x = R::RecoveryX(srcPosition.x, px);
    float z = srcPosition.z;
    const float sz = srcPosition.z;
    int area;
    // The limits are tested from the baseline towards the net and must rise in that order, since a
    // branch relies on the ones before it having failed.
    if (sz < S::AIRunToBottomZ) {
        z = S::AIPlayerBottomPosition.z;
        area = S::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    } else if (sz <= S::AIplayerAfterLandZ) {
        area = S::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    } else if (sz <= S::AIplayerAfterLandOrVolleyZ1) {
        area = S::AIPLAYER_STAND_CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY;
    } else if (sz <= S::AIplayerAfterLandOrVolleyZ2) {
        // In this middle zone a slice or a volley takes the opponent on to the net; after other
        // strokes it keeps its depth.
        if (AIplayerHitMethod == TS::HIT_BACKSPIN || TS::AIplayerCurrentHitMethod == TS::AIPLAYER_HIT_METHOD_VOLLEY) {
            x = S::AIPlayerCloseNetPosition.x;
            z = S::AIPlayerCloseNetPosition.z;
            area = S::AIPLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND;
        } else {
            area = S::AIPLAYER_STAND_FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND;
        }
    } else if (sz <= S::AIPlayerCloseNetPosition.z) {
        area = sz <= S::AIplayerVolleyZ ? S::AIPLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND
                                        : S::AIPLAYER_STAND_CLOSE_NET_USE_BLOCK;
        z = S::AIPlayerCloseNetPosition.z;
        // 2m - x mirrors the net place about the centre line: with m = 0 and a net x of 1.5, px =
        // 2 gives -1.5 and px = -2 gives 1.5.
        x = px > m ? 2.f * m - S::AIPlayerCloseNetPosition.x : S::AIPlayerCloseNetPosition.x;
    } else {
        area = S::AIPLAYER_STAND_CLOSE_NET_USE_BLOCK;
    }
    // Stored before the run is planned, because setRunToDestination grants the net bonus by this
    // area.
    S::AIplayerCurrentStandPosition = area;
    // After its own serve the opponent recovers to the centre, even one rally step later.
    if (TennisState::currentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE ||
        TennisState::lastCurrentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE)
        x = m;
    AIplayerCurrentRunMode = AIPLAYER_MODE_RESET;
    setRunToDestination(srcPosition, {x, srcPosition.y, z});
}

void AIPlayerMove::stopMove() {
    AIPlayerRunToDestination = TennisReachPosition = glm::vec3(0.f);
    Motion().Stop(staticTransform);
    StopAnimations();
    Publish();
}

void AIPlayerMove::LetPlayerReachTennisWhenServe() {
    if (staticTransform) Motion().StartServeJump(*staticTransform);
}

void AIPlayerMove::LetAIPlayerReachTennisWhenHitHighPressure() {
    if (staticTransform) Motion().StartSmashJump(*staticTransform, AIplayerSituate.highPressureHigh);
}

void AIPlayerMove::ResetPlayerAngle() {
    if (staticTransform) staticTransform->SetRotation(eng::Transform::Euler({0.f, 0.f, 0.f}));
}

void AIPlayerMove::SetPlayerAroundAngle() {
    if (staticTransform) staticTransform->SetRotation(eng::Transform::Euler({0.f, aroundAngle, 0.f}));
    // The angle is used once: clearing it makes a later call face the body forward unless a new
    // run sets it.
    aroundAngle = 0.f;
}

// Starts no routine itself; Update does that once the estimate is stored.
void AIPlayerMove::setWaitTimeAndStart() { waitTimeConst = BallArrival(); }

void AIPlayerMove::ConvertToSlice() {
    if (AIplayerHitMethod != TS::HIT_BACKSPIN) return;
    int& mode = AIplayerCurrentRunMode;
    // Volley and smash modes match neither list and keep their stroke. A mode already converted
    // stays as it is, so a second call changes nothing more.
    if (mode == AIPLAYER_MODE_RIGHT_HAND_BLOCK || mode == AIPLAYER_MODE_RIGHT_HAND_AFTER_LAND ||
        mode == AIPLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND)
        mode = AIPLAYER_MODE_RIGHT_HAND_BACKSPIN;
    else if (mode == AIPLAYER_MODE_LEFT_HAND_BLOCK || mode == AIPLAYER_MODE_LEFT_HAND_AFTER_LAND ||
             mode == AIPLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND)
        mode = AIPLAYER_MODE_LEFT_HAND_BACKSPIN;
    Publish();
}

eng::Routine AIPlayerMove::PlayReadyToHitAnimation() {
    // Converted before the first wait, so the hit routine started next times the slice too.
    ConvertToSlice();
    // Null and reset are the two lowest modes, so this leaves before any timing is looked up when
    // there is no stroke to play.
    if (AIplayerCurrentRunMode <= AIPLAYER_MODE_RESET) co_return;
    const float wait = waitTimeConst - R::TimingOf(AIplayerCurrentRunMode).toReady;
    // With the ball 0.9 s away and toReady 0.4 s, the pose starts after 0.5 s; if the time is
    // already short, it starts at once.
    if (wait > 0.f) co_await eng::Wait{wait};
    Play(OwnState(R::TimingOf(AIplayerCurrentRunMode).playerReadyState));
}

eng::Routine AIPlayerMove::PlayHitAnimation() {
    if (AIplayerCurrentRunMode <= AIPLAYER_MODE_RESET) co_return;
    float wait = waitTimeConst - R::TimingOf(AIplayerCurrentRunMode).reachHit;
    if (wait > 0.f) co_await eng::Wait{wait};
    // Measured again close to the hit, since the first estimate may be off by now: if the ball
    // still needs 0.35 s and reachHit is 0.3 s, 0.05 s more are waited.
    setWaitTimeAndStart();
    wait = waitTimeConst - R::TimingOf(AIplayerCurrentRunMode).reachHit;
    if (wait > 0.f) co_await eng::Wait{wait};
    Play(OwnState(R::TimingOf(AIplayerCurrentRunMode).playerHitState));
}

eng::Routine AIPlayerMove::LetAIHitTennis(float waittime) {
    const int method = TS::AIplayerCurrentHitMethod;
    // After-land and block strokes get permission to hit only after waittime; other methods, such
    // as volleys and smashes, get it at once.
    if ((method == TS::AIPLAYER_HIT_METHOD_AFTER_LAND || method == TS::AIPLAYER_HIT_METHOD_BLOCK) && waittime > 0.f)
        co_await eng::Wait{waittime};
    GameLogic::canAIHitTennis = true;
}

void AIPlayerMove::Awake() {
    if (!instance) instance = this;
    // Everything is in place on waking: the scene assembly adds the component
    // and places the body for the serve in the same frame.
    GameLogic::AIplayer = &gameObject();
    staticTransform = &transform();
    objectTennis_AI = eng::Find(kHandBallPath);
    // Any other model: the ball this body holds.
    if (!objectTennis_AI) objectTennis_AI = FigureJoints::InHandBall(gameObject());
    if (objectTennis_AI) objectTennis_AI->SetActive(false);
    AIplayerSituate = kSituate;
    Publish();
    // The last hook reads the static when it is called, so after OnDestroy it yields null rather
    // than the old ball.
    AIAnim::mover = {&ResetPlayerAngle, &LetPlayerReachTennisWhenServe, &LetAIPlayerReachTennisWhenHitHighPressure,
                     [] { return objectTennis_AI; }};
}

// The hand is set by whoever adds the component, after it wakes.
void AIPlayerMove::Start() { GameLogic::AIplayerHandTransform = hand; }

void AIPlayerMove::Update() {
    switch (Motion().Step(transform(), eng::Time::deltaTime())) {
        case BodyMotion::Event::StopRoutines:
            // Ends the waiting routines of the previous stroke, so they cannot play into the new
            // run.
            StopAllRoutines();
            break;
        case BodyMotion::Event::RunEnded:
            StopAnimations();
            ResetPlayerAngle();
            if (AIplayerCurrentRunMode == AIPLAYER_MODE_RESET) break;
            // Both animation routines read waitTimeConst, so it is refreshed first. The ready
            // routine is started before the hit routine because it may turn the mode into a slice,
            // which changes the timing the hit routine looks up.
            setWaitTimeAndStart();
            StartRoutine(PlayReadyToHitAnimation());
            StartRoutine(PlayHitAnimation());
            StartRoutine(LetAIHitTennis(AIPlayerDifficulty::actionTime));
            break;
        case BodyMotion::Event::JumpEnded:
            Play(AIAnim::AIPLAYER_ANIMATION_TO_IDLE);
            RunToResetPosition(glm::vec3(0.f), transform().position());
            break;
        case BodyMotion::Event::None:
            break;
    }
}

void AIPlayerMove::OnDestroy() {
    if (instance == this) instance = nullptr;
    // Cleared only when it is still this body's own, so destroying an old body after a new one
    // woke leaves the new transform in place.
    if (staticTransform == &transform()) staticTransform = nullptr;
    objectTennis_AI = nullptr;  // it goes with the body
}

// Repeats the initial values from the top of the file; a new static member needs a line in both
// places, or it keeps its old value across a reset.
void AIPlayerMove::ResetStatics() {
    objectTennis_AI = nullptr;
    AIplayerHitMethod = TS::HIT_SERVE_ZHENGPAI;
    highPressureAddSpeed = 0.8f;
    velloyAddspeed = 0.3f;
    runToNetSpeed = 0.4f;
    realVelocity = glm::vec3(0.f);
    runtime = allRuntime = waitTimeConst = 0.f;
    AIPlayerRunToDestination = TennisReachPosition = glm::vec3(0.f);
    AIplayerCurrentMoveState = saveAIplayerCurrentMoveState = AIPLAYER_NOT_MOVE;
    AIplayerCurrentRunMode = AIPLAYER_MODE_NULL;
    aroundAngle = 0.f;
    serveAngle = 20.f;
    jumpVelocity = loadVelocity = jumpStart = glm::vec3(0.f);
    reachRunTime = jumpTime = loadTime = 0.f;
    AIplayerSituate = kSituate;
    closetPosition = TennisSpace::closetHitZPosition_AIplayer;
    staticTransform = nullptr;
    instance = nullptr;
}

// Runs during static initialisation; the constant exists only to make that call happen.
static const bool kRegistered = eng::RegisterStaticReset(&AIPlayerMove::ResetStatics);

}  // namespace game
