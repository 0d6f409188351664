/*
 * Turns the opponent's state numbers into clips, speeds and body movements. PlayAIAnimation
 * handles serving, moving and winning itself, and hands the remaining numbers to StrokeOfState,
 * whose result goes to PlayStroke. Speeds and stroke timing are read from PlayerAnimationControl,
 * so tuning the player also changes the opponent. The mover links carry the jumps and the turn to
 * the net, and Awake connects the toss and serve hit to the match core.
 */
#include "game/players/AIPlayerAnimationControl.h"

#include "engine/core/StaticReset.h"
#include "game/players/CharacterClips.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/PlayerAnimationControl.h"

namespace game {
namespace {
using C = CharacterClips;
using PAC = PlayerAnimationControl;
// Strokes fill states 8 to 31 in pairs, ready then hit. The move and win states from 32 up have
// their own cases in PlayAIAnimation, so they do not reach the stroke lookup.
constexpr int kFirstStrokeState = AIPlayerAnimationControl::AIPLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_READY;

// The hooks capture no component and go through the static controller, so they hold no pointer
// that could outlive this object.
void RegisterMatchHooks() {
    auto& hooks = MatchHooks::Get();
    hooks.playAITossAnimation = [] {
        AIPlayerAnimationController::PlayAIAnimation(AIPlayerAnimationControl::AIPLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS);
    };
    hooks.playAIBeginHitAnimation = [] {
        AIPlayerAnimationController::PlayAIAnimation(
            AIPlayerAnimationControl::AIPLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT);
    };
}
}  // namespace

bool AIPlayerAnimationControl::animationTrigger;
AIPlayerAnimationControl::AIPlayerAnimationState AIPlayerAnimationControl::currentAIState;
AIPlayerAnimationControl::MoverLinks AIPlayerAnimationControl::mover;

void AIPlayerAnimationControl::ResetStatics() {
    animationTrigger = true;
    currentAIState = AIPLAYER_ANIMATION_STATE_NULL;
    mover = MoverLinks{};
}
static const bool kRegistered = eng::RegisterStaticReset(&AIPlayerAnimationControl::ResetStatics);
// Without this call animationTrigger would start as false and each request would show idle. It has
// to stay below the definitions above, because statics in one source file are initialised in order
// and mover must exist before it is assigned.
static const bool kInitialised = (AIPlayerAnimationControl::ResetStatics(), true);

// The player's stroke states are numbered one higher, so 9 there becomes 8 here. NULL is handled
// apart because it must stay NULL and not be shifted. If a state is added to one enum before the
// strokes, this offset has to change here and in HitStateOf.
AIPlayerAnimationControl::AIPlayerAnimationState AIPlayerAnimationControl::ReadyStateOf(int stroke) {
    const int player = PAC::ReadyStateOf(stroke);
    return player == PAC::PLAYER_ANIMATION_STATE_NULL ? AIPLAYER_ANIMATION_STATE_NULL
                                                      : static_cast<AIPlayerAnimationState>(player - 1);
}

AIPlayerAnimationControl::AIPlayerAnimationState AIPlayerAnimationControl::HitStateOf(int stroke) {
    const int player = PAC::HitStateOf(stroke);
    return player == PAC::PLAYER_ANIMATION_STATE_NULL ? AIPLAYER_ANIMATION_STATE_NULL
                                                      : static_cast<AIPlayerAnimationState>(player - 1);
}

void AIPlayerAnimationControl::Awake() {
    CharacterAnimationControl::Awake();
    RegisterMatchHooks();
}

void AIPlayerAnimationControl::OnDestroy() { AIPlayerAnimationController::Forget(this); }

void AIPlayerAnimationControl::FaceNet() { MatchHooks::Call(mover.faceNet); }
eng::GameObject* AIPlayerAnimationControl::HandBall() const { return LinkedHandBall(mover); }

void AIPlayerAnimationControl::PlayAIAnimation(int state) {
    // While the trigger is off, any request shows idle, yet the controller still records the state
    // that was asked for.
    if (!animationTrigger) {
        ShowIdleInstead();
        return;
    }
    int stroke = 0;
    bool hit = false;
    switch (state) {
        // The serve clips run at the player's serve speed: the serve jump is
        // timed by it, and the speed left by a stop (0) would freeze the
        // racket far from the ball.
        case AIPLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS:
            Play(C::ThrowTennis, C::kIdleStart);
            SetSpeed(C::ThrowTennis, PAC::serveSpeed);
            SetWrap(C::ThrowTennis, eng::WrapMode::ClampForever);
            stopBounce();
            return;
        case AIPLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT:
            PlayServeHit(PAC::serveSpeed, PAC::jumpTime);
            // Started together with the hit clip, so that the body's jump and the swing run side
            // by side.
            MatchHooks::Call(mover.serveJump);
            return;
        case AIPLAYER_ANIMATION_TO_IDLE: ShowIdleInstead(); return;
        case AIPLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE:
            stopBounce();
            Play(C::ServeIdle, C::kIdleStart);
            return;
        case AIPLAYER_ANIMATION_FROM_IDLE_TO_RUN:
            // Movement clips loop because their length is not known here; nothing in this case
            // ends the run.
            SetWrap(C::Run, eng::WrapMode::Loop);
            Play(C::Run, C::kIdleStart);
            SetSpeed(C::Run, PAC::runspeed);
            return;
        case AIPLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK:
            SetWrap(C::RunBack, eng::WrapMode::Loop);
            Play(C::RunBack, C::kIdleStart);
            return;
        case AIPLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE: StartBounceLoop(); return;
        case AIPLAYER_ANIMATION_FROM_IDLE_TO_MOVE_LEFT:
            SetWrap(C::LeftMove, eng::WrapMode::Loop);
            Play(C::LeftMove, C::kIdleStart);
            SetSpeed(C::LeftMove, PAC::moveLeftSpeed);
            return;
        case AIPLAYER_ANIMATION_FROM_IDLE_TO_MOVE_RIGHT:
            SetWrap(C::RightMove, eng::WrapMode::Loop);
            Play(C::RightMove, C::kIdleStart);
            SetSpeed(C::RightMove, PAC::moveRightSpeed);
            return;
        case AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN:
            Play(C::Win, C::kIdleStart);
            SetSpeed(C::Win, PAC::winSpeed);
            FaceNet();
            return;
        case AIPLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES:
            Play(C::WinScores, C::kIdleStart);
            SetSpeed(C::WinScores, PAC::winScoreSpeed);
            FaceNet();
            return;
        default:
            // Leaving here keeps the current clip playing. Past this line stroke is a valid index
            // for the timing table.
            if (!StrokeOfState(state, kFirstStrokeState, stroke, hit)) return;  // NULL and unknown states
            // Only the hit half of this stroke jumps; its ready half stays on the ground.
            if (hit && stroke == C::highPressure) MatchHooks::Call(mover.smashJump);
            // The last argument is true if the player's serve is the present or the previous
            // state, so it still holds just after the state has moved on.
            PlayStroke(stroke, hit, true, PAC::strokeTiming[stroke].Speed,
                       TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE ||
                           TennisState::lastCurrentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
            return;
    }
}

void AIPlayerAnimationControl::StopAllAIAnimation() { StopAll(); }

}  // namespace game
