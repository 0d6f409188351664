/*
 * Checks how touches become strokes, from the measuring of a single swipe to the changes of the
 * rally state. Most tests feed pointer events to the input, run frames so that the GameLogic
 * component reads them, and then look at its static touch flags, positions and times. Others call
 * the hand-over functions of GameControl or set a rally state directly and check what follows.
 * Hooks stand in for the toss, the strike, the HUD and the ball's position, so the rally logic
 * runs without the rest of the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Frames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"

namespace game {
namespace {

struct SwipeCase {
    const char* name;
    glm::vec3 start, end;
    float time;
    bool up;
    // The vertical distance without its sign: going from 400 down to 100 still gives 300, and the
    // direction is told by the up flag alone.
    float directionY;
    // Set for touches that are too short or too quick to have a speed; the speed must then be
    // exactly 0.
    bool zeroSpeed;
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class Swipe : public testing::TestWithParam<SwipeCase> {};

TEST_P(Swipe, Record) {
    const SwipeCase& c = GetParam();
    GameLogic::fingerPara f;
    f.SetFingerPara(c.start, c.end, c.time);
    EXPECT_EQ(f.fingerTouchUp, c.up);
    EXPECT_FLOAT_EQ(f.direction.y, c.directionY);
    // The length is the pixel distance divided by the screen's DPI, so the speed is in that unit
    // per second, not in pixels per second.
    EXPECT_FLOAT_EQ(f.actualLength, glm::length(c.end - c.start) / GlobalDefine::GetDPI());
    if (c.zeroSpeed)
        EXPECT_EQ(f.speed, 0.f);
    else
        EXPECT_FLOAT_EQ(f.speed, f.actualLength / c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Swipe,
    testing::Values(SwipeCase{"Tap", {100, 100, 0}, {100, 100, 0}, 0.2f, true, 0.f, true},
                    SwipeCase{"Up", {100, 100, 0}, {120, 400, 0}, 0.2f, true, 300.f, false},
                    SwipeCase{"Down", {100, 400, 0}, {100, 100, 0}, 0.2f, false, 300.f, false},
                    SwipeCase{"Sideways", {100, 100, 0}, {400, 100, 0}, 0.2f, true, 0.f, false},
                    SwipeCase{"TooQuick", {100, 100, 0}, {100, 400, 0}, 0.005f, true, 300.f, true},
                    SwipeCase{"TooShort", {100, 100, 0}, {100, 101, 0}, 0.5f, true, 1.f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The rally component alone, reading touches in play.
class TouchReading : public testing::Test {
protected:
    void SetUp() override {
        eng::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
        // Touches are read only while the match runs and input is enabled, so both are set before
        // the first frame.
        GameState::currentGameState = GameState::GAME_RUNNING;
        GameLogic::inputEnable = true;
        test::RunFrames(1);
    }
    // Down, Move and Up feed one event and run one frame, so the component meets the phases of a
    // touch in separate frames. A test can check the flags right after the call.
    static void Down(glm::vec2 p) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, p);
        test::RunFrames(1);
    }
    static void Move(glm::vec2 p) {
        eng::Input::FeedPointerMove(eng::Input::kMousePointer, p);
        test::RunFrames(1);
    }
    static void Up(glm::vec2 p) {
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, p);
        test::RunFrames(1);
    }
};

// A finger that lands on an on-screen button (the pause button) presses the
// button and is no tap or swipe in play; the next touch elsewhere is.
TEST_F(TouchReading, TouchOnAButtonIsNotAStroke) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::UiCanvas>();
    eng::GameObject* pause = eng::GameObject::Create("Pause", canvas);
    auto* image = pause->AddComponent<eng::UiImage>();
    image->size = {100, 80};
    image->anchor = {0.f, 0.f};
    // With the anchor at the corner, the button sits at (700, 400), where the finger lands. The
    // small move to (705, 402) stays on it, so the lift still counts as a click.
    pause->transform.localPosition = {700, 400, 0};
    int clicks = 0;
    pause->AddComponent<eng::UiButton>()->AddListener([&] { ++clicks; });

    Down({700, 400});
    EXPECT_FALSE(GameLogic::touchBegin);
    Move({705, 402});
    Up({705, 402});
    EXPECT_FALSE(GameLogic::touchEnd);
    EXPECT_EQ(clicks, 1);

    Down({300, 100});
    EXPECT_TRUE(GameLogic::touchBegin);
}

TEST_F(TouchReading, BeganMovedEnded) {
    Down({100, 100});
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_EQ(GameLogic::touchStartPosition, glm::vec3(100, 100, 0));
    Move({110, 200});
    Move({120, 300});
    EXPECT_EQ(GameLogic::touchMovedPosition, glm::vec3(120, 300, 0));
    // Only frames in which the finger moves add to the touch time: two moves give two frame times,
    // and the frame of the press adds none.
    EXPECT_NEAR(GameLogic::fingerTouchTime, 2 * eng::Time::deltaTime(), 1e-5);
    const float moving = GameLogic::fingerTouchTime;
    // Five frames without movement must neither add time nor end the touch.
    test::RunFrames(5);  // the finger rests
    EXPECT_EQ(GameLogic::fingerTouchTime, moving);
    EXPECT_FALSE(GameLogic::touchEnd);
    Up({120, 300});
    EXPECT_TRUE(GameLogic::touchEnd);
    EXPECT_EQ(GameLogic::currentFingerState, GameLogic::FINGER_STATE_ENDED);
}

TEST_F(TouchReading, PlayCountsAsATouchThatBeganAndEnded) {
    int timings = 0;
    MatchHooks::Get().setPlayerBestHitTime = [&timings] { ++timings; };
    // The Return key acts as a whole touch: one tap sets both the begin and the end flag and asks
    // for the best hit time once.
    eng::Input::FeedKeyTap(eng::KeyCode::Return);
    test::RunFrames(2);
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_TRUE(GameLogic::touchEnd);
    EXPECT_EQ(timings, 1);
}

// A match state and input switch under which touches must leave no trace. Either is enough to
// block them: the first two cases have input enabled, and the last one is in the running state.
struct IgnoredCase {
    const char* name;
    int matchState;
    bool inputEnable;
};
void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.name; }

class IgnoredTouches : public testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredTouches, AreNotRead) {
    eng::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
    GameState::currentGameState = GetParam().matchState;
    GameLogic::inputEnable = GetParam().inputEnable;
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {10, 10});
    // The press and the lift get two frames each, so a touch that was merely read late would show
    // up as well.
    test::RunFrames(2);
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {10, 10});
    test::RunFrames(2);
    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_FALSE(GameLogic::touchEnd);
}

INSTANTIATE_TEST_SUITE_P(States, IgnoredTouches,
                         testing::Values(IgnoredCase{"WaitingServe", GameState::GAME_WAITING_SERVE, true},
                                         IgnoredCase{"Pause", GameState::GAME_PAUSE, true},
                                         IgnoredCase{"BeforeFirstWalkEnds", GameState::GAME_RUNNING, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch held while the opponent strikes shapes the stroke only by its
// movement after the ball has been handed over.
TEST_F(TouchReading, HeldTouchIsRebasedAtTheHandOver) {
    Down({100, 100});
    Move({150, 300});
    // The hand-over moves the start of the held touch to where the finger is now and sets its time
    // back to 0, but leaves the begin flag set.
    GameControl::SetTennisIsRunningToPlayer();
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_EQ(GameLogic::touchStartPosition, glm::vec3(150, 300, 0));
    EXPECT_EQ(GameLogic::fingerTouchTime, 0.f);
    Move({160, 400});
    GameLogic::finger_para.SetFingerPara(GameLogic::touchStartPosition, GameLogic::touchMovedPosition,
                                         GameLogic::fingerTouchTime);
    // Measured from the new start: (160, 400) - (150, 300) = (10, 100). From the first press at
    // (100, 100) it would have been (60, 300).
    EXPECT_EQ(GameLogic::finger_para.direction, glm::vec3(10, 100, 0));
}

// A tap already over when the ball is handed over keeps its flags, so it
// arms the return of the serve, but its path is gone.
TEST_F(TouchReading, FinishedTouchArmsTheReturnAtTheHandOver) {
    Down({100, 100});
    Move({150, 300});
    Up({150, 300});
    GameControl::SetTennisIsRunningToPlayer();
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_TRUE(GameLogic::touchEnd);
    EXPECT_EQ(GameLogic::currentFingerState, GameLogic::FINGER_STATE_NULL);
    EXPECT_EQ(GameLogic::touchStartPosition, glm::vec3(0.f));
    EXPECT_EQ(GameLogic::touchMovedPosition, glm::vec3(0.f));
    // With both flags still set, this state makes the next frame go straight to
    // PLAYER_READY_TO_HIT_TENNIE. That step uses up the flags, so one tap arms only one return.
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
    test::RunFrames(1);
    EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
    EXPECT_FALSE(GameLogic::touchBegin || GameLogic::touchEnd);
}

// The hit length is chosen from the rally state at the moment of the call, so the state has to be
// set before the hand-over. AIPLAYER_HAS_SERVE selects the serve length of 0.8, and the running
// rally selects 0.6.
TEST(HandOver, PlayerHitWindowDependsOnTheShot) {
    GameLogic::hitLengthForServe = 0.8f;
    GameLogic::hitLengthNotServe = 0.6f;
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
    GameControl::SetTennisIsRunningToPlayer();
    EXPECT_FLOAT_EQ(GameLogic::hitLength, 0.8f);
    EXPECT_TRUE(GameControl::tennisRunningToPlayer);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    GameControl::SetTennisIsRunningToPlayer();
    EXPECT_FLOAT_EQ(GameLogic::hitLength, 0.6f);
    // Both permissions start as true so that the check below proves that the hand-over to the
    // opponent clears them.
    GameLogic::canAIHitTennis = GameLogic::canPlayerHitTennis = true;
    GameControl::SetTennisIsRunningToAIPlayer();
    EXPECT_FALSE(GameControl::tennisRunningToPlayer);
    EXPECT_FALSE(GameLogic::canAIHitTennis || GameLogic::canPlayerHitTennis);
}

// The rally dispatch, driven by touches through the frame loop.
TEST_F(TouchReading, ServeIsArmedByATapAndStruckByTheNext) {
    int tosses = 0, strikes = 0;
    MatchHooks::Get().startPlayerToss = [&tosses](GameLogic&, float delay) {
        EXPECT_FLOAT_EQ(delay, 0.54f);
        ++tosses;
        // The hook replaces the toss, so it has to set the serve state that the toss leads to; the
        // second tap strikes from that pose.
        TennisState::SetPlayerServeState(TennisState::SERVE_STATE_KEEPTHROWPOSE);
    };
    MatchHooks::Get().startPlayerServeStrike = [&strikes](GameLogic&, float) { ++strikes; };
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
    // The press alone arms the serve, in its own frame. The toss is checked one frame later.
    Down({100, 100});
    EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_IS_SERVING);
    test::RunFrames(1);
    EXPECT_EQ(tosses, 1);
    // Lifting the finger must not strike; only the next press does.
    Up({100, 100});
    EXPECT_EQ(strikes, 0);
    Down({100, 100});
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(TennisState::serve_state, TennisState::SERVE_STATE_FINISH_SERVE);
}

TEST_F(TouchReading, TouchDuringTheWalkStartsTheServeWhenTheWalkEnds) {
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_NULL);  // walking to the serve places
    // The touch is over before the serve is possible. Its begin flag stays set, and the first
    // frame in PLAYER_HAS_NOT_SERVE takes it as the start of the serve.
    Down({100, 100});
    Up({100, 100});
    EXPECT_TRUE(GameLogic::touchBegin);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
    test::RunFrames(1);
    EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_IS_SERVING);
    EXPECT_EQ(TennisState::serve_state, TennisState::SERVE_STATE_IDLE);
}

TEST_F(TouchReading, LateNoticeOnceWhenTheBallPassesUntouched) {
    int lates = 0;
    auto& hooks = MatchHooks::Get();
    hooks.hudExists = [] { return true; };
    hooks.showLateHit = [&lates] { ++lates; };
    // The ball counts as past the player in each of the ten frames, so a count of 1 shows that the
    // notice is not repeated from frame to frame.
    hooks.ballIsPastPlayer = [] { return true; };
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    test::RunFrames(10);
    EXPECT_EQ(lates, 1);
    EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
}

TEST(RallyState, ChangesAreLoggedByName) {
    std::vector<std::string> lines;
    const int sink = eng::Log::AddSink([&lines](eng::LogLevel, std::string_view m) { lines.emplace_back(m); });
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
    // The sink writes into the local vector, so it is removed before the checks and cannot outlive
    // what it refers to.
    eng::Log::RemoveSink(sink);
    // ASSERT stops the test here if the number of lines is wrong, which keeps lines[0] from
    // reading past the end.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "设置状态TENNIS_STATE_IS_RUNNING_TO_AI");
    EXPECT_EQ(TennisState::lastCurrentState, TennisState::TENNIS_STATE_NULL);
}

TEST(RallyState, PointEndStopsTheRallyRoutines) {
    GameLogic* logic = eng::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
    // The routine waits 10 s, far longer than the frames run here, so it can only disappear by
    // being stopped. The component is passed as a parameter, not captured, because a coroutine
    // keeps its parameters but not the temporary lambda's captures.
    logic->StartRoutine("AI_startHitTennis", [](GameLogic*) -> eng::Routine { co_await eng::Wait{10.0}; }(logic));
    test::RunFrames(1);
    // Ending the point only marks the rally as GAME_OVER; the next frame stops the routines and
    // returns the state to NULL.
    GameControl::gameOverSetPara();
    EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_GAME_OVER);
    test::RunFrames(1);
    EXPECT_EQ(logic->runningRoutineCount(), 0);
    EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_NULL);
}

}  // namespace
}  // namespace game
