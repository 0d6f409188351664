/*
 * Checks which animator state, start point, speed and wrap mode a numbered animation state
 * produces, for the player and for the opponent. The two sides number their states separately: run
 * is 6 for the player and 5 for the opponent. Most tests call a figure's controller directly; the
 * facade tests go through static calls that find the figure themselves and remember it along with
 * the current state. Frames are run only where passing time or a destruction has to take effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "CharacterFixture.h"
#include "engine/core/World.h"
#include "game/players/CharacterClips.h"
#include "game/players/AIPlayerAnimationController.h"
#include "game/players/PlayerAnimationController.h"

namespace game {
namespace {
using C = CharacterClips;
using PAC = PlayerAnimationControl;
using AIC = AIPlayerAnimationControl;
// A marker and not a speed; a merely negative value would not do, since the toss played backwards
// runs at -1.3.
constexpr float kUnchanged = -100.f;  // the state leaves the speed as it was
// Differs from the speeds in both tables, so an untouched speed can be told from one that was set.
constexpr float kBefore = 0.77f;      // the speed before the state is played

struct StateCase {
    int state;
    const char* animatorState;
    float start;
    float speed;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << "state " << c.state << " " << c.animatorState; }

// Has to be called before a frame runs, because the animator's time is compared with the start
// fraction itself.
void ExpectPlays(const test::Figure& f, const StateCase& c) {
    EXPECT_EQ(f.anim->currentState(), c.animatorState);
    EXPECT_NEAR(f.anim->normalizedTime(), c.start, 1e-5f);
    EXPECT_FLOAT_EQ(f.anim->speed, c.speed == kUnchanged ? kBefore : c.speed);
}

class PlayerState : public testing::TestWithParam<StateCase> {};

TEST_P(PlayerState, PlaysItsAnimatorStateFromItsStartAtItsSpeed) {
    test::Figure f(Store::man_player);
    f.anim->speed = kBefore;
    f.player()->PlayPlayerAnimation(GetParam().state);
    ExpectPlays(f, GetParam());
}

// States 2 and 3 use the same animator state in opposite directions: 3 starts a tenth in and runs
// at -1.3. Rows with kUnchanged, such as WaitMan and runBack, expect the 0.77 set beforehand.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerState,
    testing::Values(StateCase{1, "serveIdle", 0.1f, 1.3f}, StateCase{2, "throwTennis", 0.2f, 1.3f},
                    StateCase{3, "throwTennis", 0.1f, -1.3f}, StateCase{4, "hitTennis", 0.1f, 1.3f},
                    StateCase{5, "WaitMan", 0.1f, kUnchanged}, StateCase{6, "run", 0.1f, 1.3f},
                    StateCase{7, "runBack", 0.1f, kUnchanged}, StateCase{8, "Bounce", 0.1f, 1.f},
                    StateCase{9, "ForehandHighBlock@ready", 0.1f, 1.5f},
                    StateCase{12, "ForehandLowAfterLand@hit", 0.1f, 0.8f},
                    StateCase{14, "ForehandLowAfterLand_DoubleHand@hit", 0.1f, 1.1f},
                    StateCase{16, "BackhandLowAfterLand@hit", 0.1f, 1.f},
                    StateCase{18, "BackhandLowAfterLand_DoubleHand@hit", 0.1f, 1.2f},
                    StateCase{20, "BackhandHighBlock@hit", 0.1f, 1.2f},
                    StateCase{22, "HighPressure_high@hit", 0.1f, 1.25f},
                    StateCase{23, "HighPressure_low@ready", 0.1f, 1.2f},
                    StateCase{25, "RighthandVolley@ready", 0.2f, 1.2f},
                    StateCase{28, "LefthandVolley@hit", 0.2f, 1.2f},
                    StateCase{29, "BackhandBackspin@ready", 0.1f, 1.2f},
                    StateCase{30, "BackhandBackspin@hit", 0.2f, 1.2f},
                    StateCase{31, "ForehandBackspin@ready", 0.2f, 1.f},
                    StateCase{32, "ForehandBackspin@hit", 0.2f, 1.f}, StateCase{33, "LeftMove", 0.1f, 1.3f},
                    StateCase{34, "RightMove", 0.1f, 1.3f}, StateCase{35, "Win", 0.1f, 1.5f},
                    StateCase{36, "WinScores", 0.1f, 1.5f}));

class OpponentState : public testing::TestWithParam<StateCase> {};

TEST_P(OpponentState, PlaysItsAnimatorStateFromItsStartAtItsSpeed) {
    test::Figure f(Store::AI_girl_player);
    f.anim->speed = kBefore;
    f.opponent()->PlayAIAnimation(GetParam().state);
    ExpectPlays(f, GetParam());
}

// The opponent's volleys start from a tenth; its serve clips run at the serve speed.
INSTANTIATE_TEST_SUITE_P(
    Table, OpponentState,
    testing::Values(StateCase{1, "throwTennis", 0.1f, 1.3f}, StateCase{2, "hitTennis", 0.1f, 1.3f},
                    StateCase{3, "idle", 0.1f, kUnchanged}, StateCase{4, "serveIdle", 0.1f, kUnchanged},
                    StateCase{5, "run", 0.1f, 1.3f}, StateCase{6, "runBack", 0.1f, kUnchanged},
                    StateCase{7, "Bounce", 0.1f, 1.f}, StateCase{8, "ForehandHighBlock@ready", 0.1f, 1.5f},
                    StateCase{21, "HighPressure_high@hit", 0.1f, 1.25f},
                    StateCase{24, "RighthandVolley@ready", 0.1f, 1.2f},
                    StateCase{27, "LefthandVolley@hit", 0.1f, 1.2f},
                    StateCase{28, "BackhandBackspin@ready", 0.1f, 1.2f},
                    StateCase{29, "BackhandBackspin@hit", 0.2f, 1.2f},
                    StateCase{30, "ForehandBackspin@ready", 0.2f, 1.f}, StateCase{32, "LeftMove", 0.1f, 1.3f},
                    StateCase{35, "WinScores", 0.1f, 1.5f}));

struct WrapCase {
    int state;
    int clip;
    eng::WrapMode wrap;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << "state " << c.state; }

class WrapByState : public testing::TestWithParam<WrapCase> {};

// Whatever a clip's wrap mode was, the state sets the one it needs.
TEST_P(WrapByState, StateSetsItsClipsWrapMode) {
    test::Figure f(Store::man_player);
    const WrapCase& c = GetParam();
    // Starts from a mode other than the expected one, so the test fails if the state leaves the
    // clip alone: an expected Loop starts as Once, and an expected Once or ClampForever starts as
    // Loop.
    f.clip(c.clip)->wrapMode = c.wrap == eng::WrapMode::Loop ? eng::WrapMode::Once : eng::WrapMode::Loop;
    f.player()->PlayPlayerAnimation(c.state);
    EXPECT_EQ(f.clip(c.clip)->wrapMode, c.wrap);
}

INSTANTIATE_TEST_SUITE_P(Table, WrapByState,
                         testing::Values(WrapCase{2, C::ThrowTennis, eng::WrapMode::ClampForever},
                                         WrapCase{6, C::Run, eng::WrapMode::Loop},
                                         WrapCase{7, C::RunBack, eng::WrapMode::Loop},
                                         WrapCase{8, C::Bounce, eng::WrapMode::Once},
                                         WrapCase{33, C::LeftMove, eng::WrapMode::Loop},
                                         WrapCase{34, C::RightMove, eng::WrapMode::Loop}));

// Stopping shows the idle pose with the speed at 0. runBack sets no speed, so it inherits the 0
// and is still at 0.1 after a second, while run sets 1.3 and moves on.
TEST(AnimationStop, FreezesTheIdlePoseAndTheStatesThatSetNoSpeed) {
    test::Figure f(Store::man_player);
    f.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_RUN);
    f.player()->StopAllPlayerAnimation();
    EXPECT_EQ(f.anim->currentState(), "WaitMan");
    EXPECT_EQ(f.anim->speed, 0.f);
    f.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK);
    test::RunSeconds(1.0);
    EXPECT_EQ(f.anim->currentState(), "runBack");
    EXPECT_NEAR(f.anim->normalizedTime(), 0.1f, 1e-5f);
    // A state with a speed of its own moves again.
    f.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_RUN);
    test::RunSeconds(0.1);
    EXPECT_GT(f.anim->normalizedTime(), 0.1f);
}

// The toss played backwards returns to its first frame and holds it.
TEST(AnimationStop, TossBackToIdlePlaysTheTossBackwards) {
    test::Figure f(Store::man_player);
    f.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS);
    f.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_THORWTENNIS_TO_IDLE);
    // Taken after the backward state has begun, so two frames later the time has to be lower.
    const float start = f.anim->time();
    test::RunFrames(2);
    EXPECT_LT(f.anim->time(), start);
    test::RunSeconds(0.5);
    EXPECT_EQ(f.anim->currentState(), "throwTennis");
    // The state is still throwTennis at this point: reaching the first frame does not switch to
    // the idle pose by itself.
    EXPECT_LE(f.anim->time(), 0.f);
}

// Each side has a flag of its own, so both are cleared. The Win request isn't simply dropped: it
// turns into WaitMan for the player and idle for the opponent.
TEST(AnimationTrigger, ClearedTriggerShowsTheIdlePoseInstead) {
    test::Figure man(Store::man_player);
    test::Figure girl(Store::AI_girl_player);
    PAC::animationTrigger = false;
    AIC::animationTrigger = false;
    man.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_WIN);
    girl.opponent()->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN);
    EXPECT_EQ(man.anim->currentState(), "WaitMan");
    EXPECT_EQ(girl.anim->currentState(), "idle");
}

// The player's states end at 36 and the opponent's at 35, so 37 and 36 are the first numbers past
// each range. Win is played first, so that a call with any effect would show as a different state.
TEST(AnimationTrigger, NullAndUnknownStatesDoNothing) {
    test::Figure f(Store::man_player);
    f.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_WIN);
    for (int state : {0, 37, -3, 1000}) f.player()->PlayPlayerAnimation(state);
    EXPECT_EQ(f.anim->currentState(), "Win");
    test::Figure g(Store::AI_man_player);
    g.opponent()->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN);
    for (int state : {0, 36, -1}) g.opponent()->PlayAIAnimation(state);
    EXPECT_EQ(g.anim->currentState(), "Win");
}

// The controller is looked up on demand: a call with no figure leaves the reference null, and the
// same call works once a figure exists. Stopping also sets the recorded state back to the null
// state.
TEST(AnimationFacade, FindsTheTaggedFigureAndRecordsTheState) {
    PlayerAnimationController::PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_RUN);  // nobody yet: nothing
    EXPECT_EQ(PlayerAnimationController::playerAnCtrl, nullptr);
    test::Figure f(Store::man_player);
    PlayerAnimationController::PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FROM_IDLE_TO_RUN);
    EXPECT_EQ(PlayerAnimationController::playerAnCtrl, f.player());
    EXPECT_EQ(PAC::currentPlayerState, PAC::PLAYER_ANIMATION_FROM_IDLE_TO_RUN);
    EXPECT_EQ(f.anim->currentState(), "run");
    PlayerAnimationController::StopAllPlayerAnimation();
    EXPECT_EQ(PAC::currentPlayerState, PAC::PLAYER_ANIMATION_STATE_NULL);
    EXPECT_EQ(f.anim->speed, 0.f);
}

// A destroyed figure leaves no reference behind: later calls reach the next one.
TEST(AnimationFacade, DestroyedFigureIsForgotten) {
    auto first = std::make_unique<test::Figure>(Store::AI_man_player);
    AIPlayerAnimationController::PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_IDLE_TO_RUN);
    // Shows that the reference was cached; otherwise the null check after the destruction would
    // prove nothing.
    ASSERT_EQ(AIPlayerAnimationController::AIAnCtrl, first->opponent());
    eng::Destroy(first->root);
    // A frame runs between Destroy and the check so that the destruction can take effect.
    test::RunFrames(1);
    EXPECT_EQ(AIPlayerAnimationController::AIAnCtrl, nullptr);
    // Stopping with no figure present has to be harmless.
    AIPlayerAnimationController::StopAllAIAnimation();
    test::Figure second(Store::AI_man_player);
    AIPlayerAnimationController::PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN);
    // The second figure is reached because the reference was cleared; a stale one would still
    // point at the destroyed figure's controller.
    EXPECT_EQ(second.anim->currentState(), "Win");
    EXPECT_EQ(AIC::currentAIState, AIC::AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN);
}

}  // namespace
}  // namespace game
