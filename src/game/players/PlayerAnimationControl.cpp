/*
 * Turns the player's numbered animation states into clip playback and fills the stroke timing
 * table. A request passes the animationTrigger gate first, then either a case of its own or the
 * shared stroke path, which decodes the state into a stroke and its ready or hit half. Speeds,
 * times and mover links are static, so they outlive a component and are put back by ResetStatics.
 * The times are zero until a Start with clips has built the table. Awake also hands the match and
 * court code the hooks by which they start celebrations and the toss.
 */
#include "game/players/PlayerAnimationControl.h"

#include "engine/core/StaticReset.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"
#include "game/physics/CourtHooks.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/PlayerAnimationController.h"

namespace game {

bool PlayerAnimationControl::animationTrigger;
PlayerAnimationControl::PlayerAnimationState PlayerAnimationControl::currentPlayerState;
float PlayerAnimationControl::serveSpeed, PlayerAnimationControl::playHitTennisTime;
float PlayerAnimationControl::jumpTime, PlayerAnimationControl::loadTime;
float PlayerAnimationControl::moveLeftSpeed, PlayerAnimationControl::moveRightSpeed;
float PlayerAnimationControl::winSpeed, PlayerAnimationControl::winScoreSpeed;
float PlayerAnimationControl::runSlow, PlayerAnimationControl::runQuick, PlayerAnimationControl::runspeed;
std::array<PlayerAnimationControl::StrokeTiming, CharacterClips::kStrokeCount> PlayerAnimationControl::strokeTiming;
bool PlayerAnimationControl::timingTableBuilt;
PlayerAnimationControl::MoverLinks PlayerAnimationControl::mover;

void PlayerAnimationControl::ResetStatics() {
    animationTrigger = true;
    currentPlayerState = PLAYER_ANIMATION_STATE_NULL;
    serveSpeed = C::kServeSpeed;
    playHitTennisTime = jumpTime = loadTime = 0.f;
    moveLeftSpeed = moveRightSpeed = 1.3f;
    winSpeed = winScoreSpeed = 1.5f;
    runSlow = 1.3f;
    runQuick = 1.4f;
    runspeed = runSlow;
    // Only the speed is known before the clips are; the zeros stay until BuildTimingTable replaces
    // them.
    for (int s = 0; s < C::kStrokeCount; ++s) strokeTiming[s] = StrokeTiming{C::kStrokes[s].speed, 0.f, 0.f, 0.f, 0.f, 0.f};
    // Lets the next Start build the table again, which is needed because the times were just
    // cleared.
    timingTableBuilt = false;
    mover = MoverLinks{};
}
static const bool kRegistered = eng::RegisterStaticReset(&PlayerAnimationControl::ResetStatics);
// The definitions above carry no values, and plain zeros would leave animationTrigger off and the
// speeds at 0. This stands below them because statics in one file are initialised from top to
// bottom.
static const bool kInitialised = (PlayerAnimationControl::ResetStatics(), true);

void PlayerAnimationControl::BuildTimingTable(const std::vector<std::shared_ptr<eng::AnimationClip>>& clips) {
    // Guards against a short list as well as a null entry, so an incomplete clip set yields zero
    // times instead of a bad read.
    auto length = [&clips](int index) {
        return index >= 0 && index < static_cast<int>(clips.size()) && clips[index] ? clips[index]->length : 0.f;
    };
    playHitTennisTime = serveSpeed > 0.f ? length(C::HitTennis) / serveSpeed : 0.f;
    // The rise and the rest share the hit clip 10 to 25. A 1.4 s clip at speed 1.3 lasts 1.077 s:
    // 0.308 s for jumpTime and 0.769 s for loadTime.
    jumpTime = playHitTennisTime * 10.f / 35.f;
    loadTime = playHitTennisTime * 25.f / 35.f;
    for (int s = 0; s < C::kStrokeCount; ++s) {
        StrokeTiming& t = strokeTiming[s];
        const C::StrokeSpec& row = C::kStrokes[s];
        // A speed of 0 (or less) would make every time infinite: such a stroke gets no time.
        const float v = t.Speed > 0.f ? t.Speed : 0.f;
        // The speed comes from the table cell, not from the row, so a speed changed before the
        // build counts. For forehandBlock at 1.5, a 0.6 s ready clip takes 0.4 s.
        t.ToReadyTime = v > 0.f ? length(row.readyClip) / v : 0.f;
        t.SumTime = v > 0.f ? length(row.hitClip) / v : 0.f;
        t.Radio = row.ratio;
        // For forehandBlock, a 0.571 s hit clip at 1.5 lasts 0.381 s; a ratio of 0.16 puts the
        // contact at 0.061 s and leaves 0.320 s after it.
        t.ReachHitTime = t.SumTime * t.Radio;
        t.AfterHitTime = t.SumTime - t.ReachHitTime;
    }
    timingTableBuilt = true;
}

const PlayerAnimationControl::StrokeTiming* PlayerAnimationControl::TimingOfRunMode(int runMode) {
    const int stroke = StrokeOfRunMode(runMode);
    // Points into the shared table, so the caller sees later changes to the row; before the build
    // its times read 0.
    return stroke >= 0 ? &strokeTiming[stroke] : nullptr;
}

namespace {
// From here the states run in pairs, ready then hit, which the arithmetic in ReadyStateOf and
// HitStateOf relies on.
constexpr int kFirstStrokeState = PlayerAnimationControl::PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_READY;

// The pairs have an order of their own: backhandBlock is stroke 1, yet its states are 19 and 20.
// The stroke number therefore can't be used as the pair index and has to be searched for.
int PairOf(int stroke) {
    for (int i = 0; i < static_cast<int>(CharacterAnimationControl::kStrokeOfStatePair.size()); ++i)
        if (CharacterAnimationControl::kStrokeOfStatePair[i] == stroke) return i;
    return -1;
}

// The match core's animation calls, to both characters.
void RegisterMatchHooks() {
    auto& hooks = MatchHooks::Get();
    // The hooks capture nothing and go through static members, so they hold no pointer to the
    // component that registered them.
    hooks.setAnimationTriggers = [](bool value) {
        PlayerAnimationControl::animationTrigger = value;
        AIPlayerAnimationControl::animationTrigger = value;
    };
    hooks.playCelebration = [](bool playerWon, bool gameGoesOn) {
        if (playerWon) {
            // Must come before the play call: with the trigger off, PlayPlayerAnimation would show
            // the idle clip in place of the celebration.
            PlayerAnimationControl::animationTrigger = true;
            PlayerAnimationController::PlayPlayerAnimation(gameGoesOn
                                                                ? PlayerAnimationControl::PLAYER_ANIMATION_FROM_IDLE_TO_WIN
                                                                : PlayerAnimationControl::PLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES);
            return;
        }
        AIPlayerAnimationControl::animationTrigger = true;
        // In this mode the opponent gets its trigger back but plays no celebration.
        if (GameRule::currentGameMode == GameRule::TRANNING) return;
        AIPlayerAnimationController::PlayAIAnimation(gameGoesOn ? AIPlayerAnimationControl::AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN
                                                                : AIPlayerAnimationControl::AIPLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES);
    };
    hooks.playTossAnimation = [] {
        PlayerAnimationController::PlayPlayerAnimation(PlayerAnimationControl::PLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS);
    };
    CourtHooks::Get().playerTossToIdle = [] {
        PlayerAnimationController::PlayPlayerAnimation(PlayerAnimationControl::PLAYER_ANIMATION_FROM_THORWTENNIS_TO_IDLE);
    };
}
}  // namespace

PlayerAnimationControl::PlayerAnimationState PlayerAnimationControl::ReadyStateOf(int stroke) {
    const int pair = PairOf(stroke);
    // Pair 5 gives 9 + 2 * 5 = 19, the backhand high block's ready state.
    return pair < 0 ? PLAYER_ANIMATION_STATE_NULL : static_cast<PlayerAnimationState>(kFirstStrokeState + 2 * pair);
}

PlayerAnimationControl::PlayerAnimationState PlayerAnimationControl::HitStateOf(int stroke) {
    const int pair = PairOf(stroke);
    // The hit state directly follows the ready one: pair 11 gives 9 + 22 + 1 = 32, the last of the
    // stroke states.
    return pair < 0 ? PLAYER_ANIMATION_STATE_NULL : static_cast<PlayerAnimationState>(kFirstStrokeState + 2 * pair + 1);
}

void PlayerAnimationControl::Awake() {
    CharacterAnimationControl::Awake();
    RegisterMatchHooks();
}

void PlayerAnimationControl::Start() {
    CharacterAnimationControl::Start();
    // The table is shared, so it is built once; a Start without clips leaves the job to a later
    // one.
    if (!timingTableBuilt && tAnimationClips) BuildTimingTable(*tAnimationClips);
}

void PlayerAnimationControl::OnDestroy() { PlayerAnimationController::Forget(this); }

void PlayerAnimationControl::FaceNet() { MatchHooks::Call(mover.faceNet); }
eng::GameObject* PlayerAnimationControl::HandBall() const { return LinkedHandBall(mover); }

void PlayerAnimationControl::PlayPlayerAnimation(int state) {
    // The gate covers every request, even NULL or an unknown number: with the trigger off they all
    // end in idle.
    if (!animationTrigger) {
        ShowIdleInstead();
        return;
    }
    // Both are filled in by StrokeOfState, and only the stroke path at the end uses them.
    int stroke = 0;
    bool hit = false;
    switch (state) {
        case PLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE:
            stopBounce();
            Play(C::ServeIdle, C::kIdleStart);
            SetSpeed(C::ServeIdle, serveSpeed);
            return;
        case PLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS:
            stopBounce();
            SetWrap(C::ThrowTennis, eng::WrapMode::ClampForever);
            Play(C::ThrowTennis, 0.2f);
            SetSpeed(C::ThrowTennis, serveSpeed);
            return;
        case PLAYER_ANIMATION_FROM_THORWTENNIS_TO_IDLE:
            Play(C::ThrowTennis, C::kIdleStart);
            // The negative speed runs the toss clip backwards, towards its start.
            SetSpeed(C::ThrowTennis, -serveSpeed);
            return;
        case PLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT:
            // jumpTime comes from the timing table, so the table has to be built before a serve is
            // struck.
            PlayServeHit(serveSpeed, jumpTime);
            MatchHooks::Call(mover.serveJump);
            return;
        case PLAYER_ANIMATION_TO_IDLE: ShowIdleInstead(); return;
        case PLAYER_ANIMATION_FROM_IDLE_TO_RUN:
            SetWrap(C::Run, eng::WrapMode::Loop);
            Play(C::Run, C::kIdleStart);
            SetSpeed(C::Run, runspeed);
            return;
        case PLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK:
            SetWrap(C::RunBack, eng::WrapMode::Loop);
            Play(C::RunBack, C::kIdleStart);
            return;
        case PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE: StartBounceLoop(); return;
        case PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_LEFT:
            SetWrap(C::LeftMove, eng::WrapMode::Loop);
            Play(C::LeftMove, C::kIdleStart);
            SetSpeed(C::LeftMove, moveLeftSpeed);
            return;
        case PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_RIGHT:
            SetWrap(C::RightMove, eng::WrapMode::Loop);
            Play(C::RightMove, C::kIdleStart);
            SetSpeed(C::RightMove, moveRightSpeed);
            return;
        case PLAYER_ANIMATION_FROM_IDLE_TO_WIN:
            Play(C::Win, C::kIdleStart);
            SetSpeed(C::Win, winSpeed);
            FaceNet();
            return;
        case PLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES:
            Play(C::WinScores, C::kIdleStart);
            SetSpeed(C::WinScores, winScoreSpeed);
            FaceNet();
            return;
        default:
            if (!StrokeOfState(state, kFirstStrokeState, stroke, hit)) return;  // NULL and unknown states
            // Only the hit half of the high smash leaves the ground; its ready half and the low
            // smash do not call the jump.
            if (hit && stroke == C::highPressure) MatchHooks::Call(mover.smashJump);
            // The last argument marks the return of a serve. The previous match state is checked
            // too, so the return is still recognised once the state has moved on by one step.
            PlayStroke(stroke, hit, false, strokeTiming[stroke].Speed,
                       TennisState::currentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE ||
                           TennisState::lastCurrentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
            return;
    }
}

void PlayerAnimationControl::StopAllPlayerAnimation() { StopAll(); }

}  // namespace game
