#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace game {

// The clips of every tennis figure, in the order the animation code reads
// them by position, with their lengths (these lengths set the whole stroke
// timing), and the twelve strokes with their playback speeds and the share
// of the hit clip played before the racket meets the ball.
class CharacterClips {
public:
    enum Index : int {
        LeftMove = 0, WinScores = 1, ForehandDoubleHit = 2, BackhandBackspinHit = 3, RightMove = 4,
        ForehandBackspinHit = 5, ForehandBackspinReady = 6, BackhandHighBlockReady = 7, ForehandHighBlockReady = 8,
        Run = 9, HitTennis = 10, ForehandDoubleReady = 11, BackhandDoubleReady = 12, ForehandReady = 13, Idle = 14,
        HighPressureHighReady = 15, BackhandHighBlockHit = 16, LefthandVolleyHit = 17, LefthandVolleyReady = 18,
        HighPressureLowReady = 19, RunBack = 20, ForehandHighBlockHit = 21, BackhandHit = 22,
        RighthandVolleyHit = 23, BackhandBackspinReady = 24, BackhandDoubleHit = 25, ForehandHit = 26, Win = 27,
        ServeIdle = 28, HighPressureLowHit = 29, Bounce = 30, RighthandVolleyReady = 31, IdleAgain = 32,
        ThrowTennis = 33, BackhandReady = 34, HighPressureHighHit = 35,
        kClipCount = 36
    };

    struct Clip {
        std::string_view name;  // empty: the figure's idle clip ("WaitMan" or "idle")
        float length;           // seconds
        eng::WrapMode wrap;
    };

    enum Stroke : int {
        forehandBlock, backhandBlock, forehandAfterLand, forehandDoubleAfterLand, backhandAfterLand,
        backhandDoubleAfterLand, highPressure, highPressureLow, rightHandVolley, leftHandVolley, leftHandBackspin,
        rightHandBackspin, kStrokeCount
    };

    struct StrokeSpec {
        float speed;
        int readyClip;
        int hitClip;
        float ratio;  // share of the hit clip's playing time before the contact
    };

    // A stroke's hit clip is as long as makes its after-hit time (the part
    // played after the contact, which the striker waits out before its
    // run back) about 0.32 s at the stroke's speed: a longer one leaves the
    // striker standing while the other side returns the ball, and even 0.45 s
    // let a hard return pass a player still on the follow-through. The
    // smashes keep their longer landing.
    static constexpr std::array<Clip, kClipCount> kClips = {{
        {"LeftMove", 0.6f, eng::WrapMode::Loop},
        {"WinScores", 1.3f, eng::WrapMode::ClampForever},  // as long as "Bounce": the bounce times the catch by it
        {"ForehandLowAfterLand_DoubleHand@hit", 0.422f, eng::WrapMode::ClampForever},
        {"BackhandBackspin@hit", 0.470f, eng::WrapMode::ClampForever},
        {"RightMove", 0.6f, eng::WrapMode::Loop},
        {"ForehandBackspin@hit", 0.384f, eng::WrapMode::ClampForever},
        {"ForehandBackspin@ready", 0.7f, eng::WrapMode::ClampForever},
        {"BackhandHighBlock@ready", 0.6f, eng::WrapMode::ClampForever},
        {"ForehandHighBlock@ready", 0.6f, eng::WrapMode::ClampForever},
        {"run", 0.7f, eng::WrapMode::Loop},
        {"hitTennis", 1.4f, eng::WrapMode::ClampForever},
        {"ForehandLowAfterLand_DoubleHand@ready", 0.8f, eng::WrapMode::ClampForever},
        {"BackhandLowAfterLand_DoubleHand@ready", 0.8f, eng::WrapMode::ClampForever},
        {"ForehandLowAfterLand@ready", 0.8f, eng::WrapMode::ClampForever},
        {"", 2.0f, eng::WrapMode::Loop},
        {"HighPressure_high@ready", 1.0f, eng::WrapMode::ClampForever},
        {"BackhandHighBlock@hit", 0.456f, eng::WrapMode::ClampForever},
        {"LefthandVolley@hit", 0.443f, eng::WrapMode::ClampForever},
        {"LefthandVolley@ready", 0.5f, eng::WrapMode::ClampForever},
        {"HighPressure_low@ready", 0.8f, eng::WrapMode::ClampForever},
        {"runBack", 0.8f, eng::WrapMode::Loop},
        {"ForehandHighBlock@hit", 0.571f, eng::WrapMode::ClampForever},
        {"BackhandLowAfterLand@hit", 0.380f, eng::WrapMode::ClampForever},
        {"RighthandVolley@hit", 0.658f, eng::WrapMode::ClampForever},
        {"BackhandBackspin@ready", 0.7f, eng::WrapMode::ClampForever},
        {"BackhandLowAfterLand_DoubleHand@hit", 0.487f, eng::WrapMode::ClampForever},
        {"ForehandLowAfterLand@hit", 0.276f, eng::WrapMode::ClampForever},
        {"Win", 1.5f, eng::WrapMode::ClampForever},
        {"serveIdle", 1.0f, eng::WrapMode::ClampForever},
        {"HighPressure_low@hit", 1.0f, eng::WrapMode::ClampForever},
        {"Bounce", 1.3f, eng::WrapMode::Once},
        {"RighthandVolley@ready", 0.5f, eng::WrapMode::ClampForever},
        {"", 2.0f, eng::WrapMode::Loop},
        {"throwTennis", 1.0f, eng::WrapMode::ClampForever},
        {"BackhandLowAfterLand@ready", 0.8f, eng::WrapMode::ClampForever},
        {"HighPressure_high@hit", 1.2f, eng::WrapMode::ClampForever},
    }};

    // The store preview's walk, a state of its own after the table's clips.
    static constexpr Clip kWalk = {"Walk", 1.1f, eng::WrapMode::Loop};

    static constexpr std::array<StrokeSpec, kStrokeCount> kStrokes = {{
        {1.5f, ForehandHighBlockReady, ForehandHighBlockHit, 0.16f},
        {1.2f, BackhandHighBlockReady, BackhandHighBlockHit, 0.1583333f},
        {0.8f, ForehandReady, ForehandHit, 0.073913075f},
        {1.1f, ForehandDoubleReady, ForehandDoubleHit, 0.16666667f},
        {1.f, BackhandReady, BackhandHit, 0.1583333f},
        {1.2f, BackhandDoubleReady, BackhandDoubleHit, 0.21153846f},
        {1.25f, HighPressureHighReady, HighPressureHighHit, 0.48695657f},
        {1.2f, HighPressureLowReady, HighPressureLowHit, 0.38947377f},
        {1.2f, RighthandVolleyReady, RighthandVolleyHit, 0.41666666f},
        {1.2f, LefthandVolleyReady, LefthandVolleyHit, 0.13333334f},
        {1.2f, BackhandBackspinReady, BackhandBackspinHit, 0.1833334f},
        {1.f, ForehandBackspinReady, ForehandBackspinHit, 0.16666667f},
    }};

    // The serve: the clip speed of the player's serve clips, and the share of
    // the serve hit's playing time spent rising to the ball.
    static constexpr float kServeSpeed = 1.3f;
    static constexpr float kServeRiseShare = 10.f / 35.f;
    static constexpr float kServeStart = 0.1f;
    // The ball is pushed down 5/13 into the bounce clip.
    static constexpr float kBounceRelease = 0.3846154f;
    static constexpr float kBounceCatch = 22.f / 65.f;
    // The idle pose is shown from a tenth into its clip.
    static constexpr float kIdleStart = 0.1f;

    // Where a clip starts when its state is played, as a fraction of its
    // length: most from a tenth in, these from a fifth (the opponent's
    // volleys start from a tenth).
    static constexpr std::array<int, 7> kPlayerLateStarts = {RighthandVolleyReady, RighthandVolleyHit,
                                                             LefthandVolleyReady,  LefthandVolleyHit,
                                                             BackhandBackspinHit,  ForehandBackspinReady,
                                                             ForehandBackspinHit};
    static constexpr std::array<int, 3> kOpponentLateStarts = {BackhandBackspinHit, ForehandBackspinReady,
                                                               ForehandBackspinHit};
    static float StartOf(int clip, bool opponent);

    // The state of a stroke's hit clip keyed for the return of a serve (same
    // length and contact frame, so the stroke timing is the same).
    static bool HasReturnPose(int stroke);
    static std::string_view ReturnStateOf(int stroke);

    static std::string_view IdleState(bool male) { return male ? "WaitMan" : "idle"; }
    static std::string_view NameOf(int index, bool male);

    CharacterClips() = delete;
};

}  // namespace game
