/*
 * Declares the player's animation states, the speeds they play at and the timing of each stroke,
 * for one human player whose data is static and shared. Callers ask for a state by number;
 * ReadyStateOf and HitStateOf give the number for a stroke, and TimingOfRunMode gives the seconds
 * to plan with. The order matters: ResetStatics sets the speeds, then the first Start with clips
 * turns them into times. A speed changed after that alters playback, while the times stay as built
 * until BuildTimingTable runs again.
 */
#pragma once
#include <array>

#include "game/players/CharacterClips.h"
#include "game/players/CharacterAnimationControl.h"

namespace game {

// The human player's animation component: maps the game's animation states
// to animator states with their speed, start and wrap mode, and holds the
// stroke-timing table that both characters' movement and the planners read.
class PlayerAnimationControl : public CharacterAnimationControl {
    using C = CharacterClips;

public:
    // The numbers are part of the logic: 9 to 32 are decoded by arithmetic as ready and hit pairs,
    // the rest are handled one by one in PlayPlayerAnimation.
    enum PlayerAnimationState : int {
        // Plays nothing while the trigger is on; also the answer of ReadyStateOf and HitStateOf
        // for a stroke that has no pair.
        PLAYER_ANIMATION_STATE_NULL = 0,
        PLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE = 1,
        PLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS = 2,
        PLAYER_ANIMATION_FROM_THORWTENNIS_TO_IDLE = 3,
        PLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT = 4,
        PLAYER_ANIMATION_TO_IDLE = 5,
        PLAYER_ANIMATION_FROM_IDLE_TO_RUN = 6,
        PLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK = 7,
        PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE = 8,
        // The base of the stroke arithmetic. In this block odd numbers are ready states and even
        // ones hit states, so a new stroke needs two adjacent numbers and an entry in
        // kStrokeOfStatePair.
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_READY = 9,
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_HIT = 10,
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_READY = 11,
        PLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_HIT = 12,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_READY = 13,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_HIT = 14,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_READY = 15,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_HIT = 16,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_READY = 17,
        PLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_HIT = 18,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_READY = 19,
        PLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_HIT = 20,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_HIGH_READY = 21,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_HIGH_HIT = 22,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_LOW_READY = 23,
        PLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_LOW_HIT = 24,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_HAND_VOLLEY_READY = 25,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_HAND_VOLLEY_HIT = 26,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_HAND_VOLLEY_READY = 27,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_HAND_VOLLEY_HIT = 28,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_BACKSPIN_READY = 29,
        PLAYER_ANIMATION_FROM_IDLE_TO_LEFT_BACKSPIN_HIT = 30,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_BACKSPIN_READY = 31,
        PLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_BACKSPIN_HIT = 32,
        // Outside the stroke block again; a state added from here on needs its own case in
        // PlayPlayerAnimation.
        PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_LEFT = 33,
        PLAYER_ANIMATION_FROM_IDLE_TO_MOVE_RIGHT = 34,
        // Played when the player wins and the game goes on; the next state is for a win that ends
        // it.
        PLAYER_ANIMATION_FROM_IDLE_TO_WIN = 35,
        PLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES = 36,
    };

    // One stroke's row of the timing table: playback speed, then seconds.
    struct StrokeTiming {
        // Divides both clip lengths, so a higher speed shortens all the times below; 0 or less
        // gives a row of zero times.
        float Speed;
        float ToReadyTime;   // the ready clip at Speed
        float SumTime;       // the hit clip at Speed
        float ReachHitTime;  // from the hit clip's start to the racket meeting the ball
        float AfterHitTime;  // from the contact to the hit clip's end
        // The input of the split, copied from StrokeSpec::ratio; ReachHitTime is derived from it,
        // so it holds its value even when SumTime is 0.
        float Radio;         // ReachHitTime / SumTime
    };

    // While false, each request shows idle instead, so code that must show a celebration sets it
    // first.
    static bool animationTrigger;
    static PlayerAnimationState currentPlayerState;
    // Used twice: as the playback speed of the serve clips and, when the table is built, as the
    // divisor for the serve times. Changing it later without a rebuild puts the two out of step.
    static float serveSpeed;
    // Seconds the serve hit lasts at serveSpeed; 0 until the table is built, or if serveSpeed is
    // not above 0.
    static float playHitTennisTime;
    static float jumpTime;
    // The part of the serve hit left after jumpTime; the two add up to playHitTennisTime.
    static float loadTime;
    // Playback factors, not metres per second: at 1.3 a 0.6 s side-step clip loops about every
    // 0.46 s.
    static float moveLeftSpeed, moveRightSpeed;
    // At 1.5 the 1.5 s Win clip takes 1 s, and the 1.3 s WinScores clip about 0.87 s.
    static float winSpeed, winScoreSpeed;
    // The two values meant for runspeed: a 0.7 s run clip loops in 0.54 s at 1.3 and in 0.5 s at
    // 1.4.
    static float runSlow, runQuick;
    // Read when a run is requested, so set it before asking for the run state; it starts out as
    // runSlow.
    static float runspeed;

    // Indexed by CharacterClips::Stroke; the named fields below are its cells.
    static std::array<StrokeTiming, C::kStrokeCount> strokeTiming;
    // These are references, not copies: a write through one changes the table cell, and
    // ResetStatics or a rebuild shows through at once. Writing a Speed does not recompute the
    // times beside it.
    static inline float& forehandBlockSpeed = strokeTiming[C::forehandBlock].Speed;
    static inline float& forehandBlockToReadyTime = strokeTiming[C::forehandBlock].ToReadyTime;
    static inline float& forehandBlockSumTime = strokeTiming[C::forehandBlock].SumTime;
    static inline float& forehandBlockReachHitTime = strokeTiming[C::forehandBlock].ReachHitTime;
    static inline float& forehandBlockAfterHitTime = strokeTiming[C::forehandBlock].AfterHitTime;
    static inline float& forehandBlockRadio = strokeTiming[C::forehandBlock].Radio;
    // With the lengths in kClips: ready after 0.5 s, contact 0.06 s into a 0.38 s hit.
    static inline float& backhandBlockSpeed = strokeTiming[C::backhandBlock].Speed;
    static inline float& backhandBlockToReadyTime = strokeTiming[C::backhandBlock].ToReadyTime;
    static inline float& backhandBlockSumTime = strokeTiming[C::backhandBlock].SumTime;
    static inline float& backhandBlockReachHitTime = strokeTiming[C::backhandBlock].ReachHitTime;
    static inline float& backhandBlockAfterHitTime = strokeTiming[C::backhandBlock].AfterHitTime;
    static inline float& backhandBlockRadio = strokeTiming[C::backhandBlock].Radio;
    // Speed 0.8 stretches the clips: the 0.8 s ready clip takes a full second, the longest of the
    // strokes, and the 0.276 s hit clip takes 0.345 s.
    static inline float& forehandAfterLandSpeed = strokeTiming[C::forehandAfterLand].Speed;
    static inline float& forehandAfterLandToReadyTime = strokeTiming[C::forehandAfterLand].ToReadyTime;
    static inline float& forehandAfterLandSumTime = strokeTiming[C::forehandAfterLand].SumTime;
    static inline float& forehandAfterLandReachHitTime = strokeTiming[C::forehandAfterLand].ReachHitTime;
    static inline float& forehandAfterLandAfterHitTime = strokeTiming[C::forehandAfterLand].AfterHitTime;
    static inline float& forehandAfterLandRadio = strokeTiming[C::forehandAfterLand].Radio;
    // The hit clip is longer than the one-handed 0.276 s, but 0.422 s at 1.1 still leaves 0.32 s
    // after the contact.
    static inline float& forehandDoubleAfterLandSpeed = strokeTiming[C::forehandDoubleAfterLand].Speed;
    static inline float& forehandDoubleAfterLandToReadyTime = strokeTiming[C::forehandDoubleAfterLand].ToReadyTime;
    static inline float& forehandDoubleAfterLandSumTime = strokeTiming[C::forehandDoubleAfterLand].SumTime;
    static inline float& forehandDoubleAfterLandReachHitTime = strokeTiming[C::forehandDoubleAfterLand].ReachHitTime;
    static inline float& forehandDoubleAfterLandAfterHitTime = strokeTiming[C::forehandDoubleAfterLand].AfterHitTime;
    static inline float& forehandDoubleAfterLandRadio = strokeTiming[C::forehandDoubleAfterLand].Radio;
    // At speed 1 the times equal the clip lengths: 0.8 s to ready and 0.38 s for the hit.
    static inline float& backhandAfterLandSpeed = strokeTiming[C::backhandAfterLand].Speed;
    static inline float& backhandAfterLandToReadyTime = strokeTiming[C::backhandAfterLand].ToReadyTime;
    static inline float& backhandAfterLandSumTime = strokeTiming[C::backhandAfterLand].SumTime;
    static inline float& backhandAfterLandReachHitTime = strokeTiming[C::backhandAfterLand].ReachHitTime;
    static inline float& backhandAfterLandAfterHitTime = strokeTiming[C::backhandAfterLand].AfterHitTime;
    static inline float& backhandAfterLandRadio = strokeTiming[C::backhandAfterLand].Radio;
    // Contact comes 0.086 s into a 0.406 s hit, the latest of the four after-land strokes.
    static inline float& backhandDoubleAfterLandSpeed = strokeTiming[C::backhandDoubleAfterLand].Speed;
    static inline float& backhandDoubleAfterLandToReadyTime = strokeTiming[C::backhandDoubleAfterLand].ToReadyTime;
    static inline float& backhandDoubleAfterLandSumTime = strokeTiming[C::backhandDoubleAfterLand].SumTime;
    static inline float& backhandDoubleAfterLandReachHitTime = strokeTiming[C::backhandDoubleAfterLand].ReachHitTime;
    static inline float& backhandDoubleAfterLandAfterHitTime = strokeTiming[C::backhandDoubleAfterLand].AfterHitTime;
    static inline float& backhandDoubleAfterLandRadio = strokeTiming[C::backhandDoubleAfterLand].Radio;
    // The contact lies almost halfway, 0.467 s into 0.96 s, so this hit must start much earlier
    // than a groundstroke, whose contact comes within 0.09 s.
    static inline float& highPressureSpeed = strokeTiming[C::highPressure].Speed;
    static inline float& highPressureToReadyTime = strokeTiming[C::highPressure].ToReadyTime;
    static inline float& highPressureSumTime = strokeTiming[C::highPressure].SumTime;
    static inline float& highPressureReachHitTime = strokeTiming[C::highPressure].ReachHitTime;
    static inline float& highPressureAfterHitTime = strokeTiming[C::highPressure].AfterHitTime;
    static inline float& highPressureRadio = strokeTiming[C::highPressure].Radio;
    // Contact at 0.325 s of 0.833 s; the 0.509 s left over is the longest after-hit time in the
    // table.
    static inline float& highPressureLowSpeed = strokeTiming[C::highPressureLow].Speed;
    static inline float& highPressureLowToReadyTime = strokeTiming[C::highPressureLow].ToReadyTime;
    static inline float& highPressureLowSumTime = strokeTiming[C::highPressureLow].SumTime;
    static inline float& highPressureLowReachHitTime = strokeTiming[C::highPressureLow].ReachHitTime;
    static inline float& highPressureLowAfterHitTime = strokeTiming[C::highPressureLow].AfterHitTime;
    static inline float& highPressureLowRadio = strokeTiming[C::highPressureLow].Radio;
    // Contact at 0.228 s of 0.548 s, far later than the left-hand volley's 0.049 s, so the two
    // volleys can't share a start time.
    static inline float& rightHandVolleySpeed = strokeTiming[C::rightHandVolley].Speed;
    static inline float& rightHandVolleyToReadyTime = strokeTiming[C::rightHandVolley].ToReadyTime;
    static inline float& rightHandVolleySumTime = strokeTiming[C::rightHandVolley].SumTime;
    static inline float& rightHandVolleyReachHitTime = strokeTiming[C::rightHandVolley].ReachHitTime;
    static inline float& rightHandVolleyAfterHitTime = strokeTiming[C::rightHandVolley].AfterHitTime;
    static inline float& rightHandVolleyRadio = strokeTiming[C::rightHandVolley].Radio;
    static inline float& leftHandVolleySpeed = strokeTiming[C::leftHandVolley].Speed;
    static inline float& leftHandVolleyToReadyTime = strokeTiming[C::leftHandVolley].ToReadyTime;
    static inline float& leftHandVolleySumTime = strokeTiming[C::leftHandVolley].SumTime;
    static inline float& leftHandVolleyReachHitTime = strokeTiming[C::leftHandVolley].ReachHitTime;
    static inline float& leftHandVolleyAfterHitTime = strokeTiming[C::leftHandVolley].AfterHitTime;
    static inline float& leftHandVolleyRadio = strokeTiming[C::leftHandVolley].Radio;
    // Reads the BackhandBackspin clips, and rightHandBackspin the ForehandBackspin ones; keep this
    // pairing in mind when changing a clip length.
    static inline float& leftHandBackspinSpeed = strokeTiming[C::leftHandBackspin].Speed;
    static inline float& leftHandBackspinToReadyTime = strokeTiming[C::leftHandBackspin].ToReadyTime;
    static inline float& leftHandBackspinSumTime = strokeTiming[C::leftHandBackspin].SumTime;
    static inline float& leftHandBackspinReachHitTime = strokeTiming[C::leftHandBackspin].ReachHitTime;
    static inline float& leftHandBackspinAfterHitTime = strokeTiming[C::leftHandBackspin].AfterHitTime;
    static inline float& leftHandBackspinRadio = strokeTiming[C::leftHandBackspin].Radio;
    // Speed 1 again: a 0.384 s hit with contact at 0.064 s.
    static inline float& rightHandBackspinSpeed = strokeTiming[C::rightHandBackspin].Speed;
    static inline float& rightHandBackspinToReadyTime = strokeTiming[C::rightHandBackspin].ToReadyTime;
    static inline float& rightHandBackspinSumTime = strokeTiming[C::rightHandBackspin].SumTime;
    static inline float& rightHandBackspinReachHitTime = strokeTiming[C::rightHandBackspin].ReachHitTime;
    static inline float& rightHandBackspinAfterHitTime = strokeTiming[C::rightHandBackspin].AfterHitTime;
    static inline float& rightHandBackspinRadio = strokeTiming[C::rightHandBackspin].Radio;

    // Builds the timing table from a clip list (positions as CharacterClips);
    // missing clips count as zero length.
    static void BuildTimingTable(const std::vector<std::shared_ptr<eng::AnimationClip>>& clips);
    // Keeps a later Start from rebuilding the table; clear it, as ResetStatics does, to have the
    // times worked out afresh.
    static bool timingTableBuilt;

    // The timing row of a run mode's stroke (PlayerMove.PlayerRunMode 2 to
    // 13), or null; and a stroke's ready and hit states for the player.
    static const StrokeTiming* TimingOfRunMode(int runMode);
    // Takes a CharacterClips::Stroke, not a run mode.
    static PlayerAnimationState ReadyStateOf(int stroke);
    static PlayerAnimationState HitStateOf(int stroke);

    // Takes a PlayerAnimationState as an int; with the trigger on, a number it does not know
    // leaves the current clip playing.
    void PlayPlayerAnimation(int state);
    void StopAllPlayerAnimation();

    // Until this has run once with clips, planners reading the table get zero times.
    void Start() override;

    // The player's mover: facing the net, the serve and smash jumps, the ball in the hand.
    static MoverLinks mover;

    void Awake() override;
    void OnDestroy() override;

    // Needs no component: it also runs at program start to give the statics their first values. It
    // drops the mover links too, so the mover has to set them again afterwards.
    static void ResetStatics();

protected:
    // Goes through the mover link; the two win states call it after starting their clip.
    void FaceNet() override;
    // The link is static, so all components of this class share one hand ball.
    eng::GameObject* HandBall() const override;
};

}  // namespace game
