#include <gtest/gtest.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "game/content/GameContent.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/HardcourtScene.h"
#include "game/match/TennisState.h"
#include "game/players/AutoPlayer.h"
#include "game/presentation/Trainning_UI.h"
#include "support/Frames.h"

namespace game {
namespace {

using T = Trainning_UI;

// The course in the real match scene, entered as the loader enters it, with
// taps and flicks fed as input.
class TrainingCourse : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        RegisterGameContent();
        GameData::saveIsBoyPlaying(1);
        GameRule::currentGameMode = GameRule::QUICK_PLAYER;
        GameRule::quickPlayerSetNumber = 1;
        GameRule::SaveGameMode(GameRule::TRANNING);
        GameState::SetGameState(GameState::GAME_START);
        ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double until = eng::Time::unscaledTime() + seconds;
        while (!done() && eng::Time::unscaledTime() < until) test::RunFrames(1);
        return done();
    }
    static void Touch(glm::vec2 from, glm::vec2 to) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, from);
        test::RunFrames(1);
        eng::Input::FeedPointerMove(eng::Input::kMousePointer, to);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, to);
        test::RunFrames(1);
    }
    static void Tap() { Touch({400.f, 240.f}, {400.f, 240.f}); }
};

TEST_F(TrainingCourse, StepsThroughTheServeAndEndsInTheChosenMode) {
    ASSERT_TRUE(RunUntil([] { return T::instance && T::currentState == T::step2_StopWalking; }, 2.0));
    ASSERT_TRUE(RunUntil([] { return GameState::currentGameState == GameState::GAME_WAITING_SERVE; }, 5.0));
    test::RunSeconds(0.6);
    EXPECT_EQ(T::instance->showWords->text, "You can tap anywhere to stop camera move.");

    Tap();  // the camera stops; the walk to the serve places starts the toss step
    ASSERT_TRUE(RunUntil([] { return T::currentState == T::step3_Serve_ThrowTennis; }, 3.0));
    EXPECT_EQ(T::instance->showWords->text, "Step 1 of Serve: Tap anywhere to toss the ball");

    ASSERT_TRUE(RunUntil([] { return TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE; },
                         3.0));
    Tap();  // the toss
    ASSERT_TRUE(RunUntil([] { return T::currentState == T::step4_Serve_HitTennis; }, 2.0));
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    Touch({400.f, 200.f}, {600.f, 200.f});  // sideways: not the flick asked for
    test::RunFrames(5);
    EXPECT_EQ(T::currentState, T::step4_Serve_HitTennis);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);

    Touch({400.f, 80.f}, {420.f, 330.f});  // the serve flick
    EXPECT_EQ(T::currentState, T::NULL_STEP);
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);

    // The rally steps follow the bounces; each awaited gesture is given until the course ends.
    std::set<int> seen;
    const bool ended = RunUntil(
        [&seen] {
            seen.insert(T::currentState);
            switch (T::currentState) {
                case T::step5_MoveUp: Touch({400.f, 80.f}, {450.f, 330.f}); break;
                case T::step6_MoveDown: Touch({400.f, 330.f}, {380.f, 80.f}); break;
                case T::step7_Finish: Tap(); break;
                default: break;
            }
            return T::instance == nullptr;
        },
        60.0);
    ASSERT_TRUE(ended);
    // The course's returns are gentle: both rally lessons and the finish come up.
    for (int step : {T::step5_MoveUp, T::step6_MoveDown, T::step7_Finish}) EXPECT_TRUE(seen.count(step)) << step;
    EXPECT_TRUE(GameData::readHasTranning());
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    EXPECT_NE(GameState::currentGameState, GameState::GAME_START);
}

// The built-in player follows the course as a person would: it taps, tosses,
// flicks up and down as each step's hint asks, and the course ends.
TEST_F(TrainingCourse, TheAutoplayerFollowsEveryStepToTheEnd) {
    AutoPlayer::Start(1.f, 3);
    ASSERT_TRUE(RunUntil([] { return T::instance != nullptr; }, 2.0));
    std::set<int> seen;
    const bool ended = RunUntil(
        [&seen] {
            seen.insert(T::currentState);
            return T::instance == nullptr;
        },
        120.0);
    AutoPlayer::Stop();
    ASSERT_TRUE(ended);
    for (int step : {T::step4_Serve_HitTennis, T::step5_MoveUp, T::step6_MoveDown, T::step7_Finish})
        EXPECT_TRUE(seen.count(step)) << step;
    EXPECT_TRUE(GameData::readHasTranning());
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
}

}  // namespace
}  // namespace game
