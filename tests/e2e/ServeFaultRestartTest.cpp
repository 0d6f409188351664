/*
 * Starts a match, leaves a strike pending on the rally component, then restarts the serve after a
 * fault and checks that the strike never fires. It runs with the rally component created before
 * and after the game state, so the result may not hang on their order. A hook replaces the walk to
 * the serving places and counts the serves begun.
 */
#include <gtest/gtest.h>

#include "support/Frames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"

namespace game {
namespace {

// The match scene with its two per-frame components in either order.
void BuildMatch(bool rallyFirst) {
    eng::GameObject* ball = eng::GameObject::Create("Tennis");
    ball->tag = "Tennis";
    ball->AddComponent<eng::Rigidbody>();
    GameControl* control = eng::GameObject::Create("GameControl")->AddComponent<GameControl>();
    auto addRally = [] { eng::GameObject::Create("GameLogic")->AddComponent<GameLogic>(); };
    if (rallyFirst) addRally();
    eng::GameObject::Create("GameState")->AddComponent<GameState>()->gameCtrl = control;
    if (!rallyFirst) addRally();
}

// Writes through `fired` after its wait, so the flag must outlive the routine.
eng::Routine LateStrike(bool* fired) {
    co_await eng::Wait{1.0};
    *fired = true;
}

class ServeFaultRestart : public testing::TestWithParam<bool> {};

// A fault restarts the serve at once (a restart delay of 0): the faulted
// serve's pending strike must not reach into the repeated serve.
TEST_P(ServeFaultRestart, StopsTheFaultedServesRoutines) {
    BuildMatch(GetParam());
    int walks = 0;
    MatchHooks::Get().startWalkToServePlaces = [&walks](GameLogic&) {
        ++walks;
        TennisState::SetCurrentState(TennisState::TENNIS_STATE_NULL);
    };
    test::RunSeconds(6.0);
    ASSERT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    ASSERT_EQ(walks, 1);

    bool fired = false;
    GameLogic::instance->StartRoutine("Player_startHitTennis", LateStrike(&fired));
    // Gets the strike under way but leaves it waiting, as a fault would find it.
    test::RunFrames(3);
    GameRule::currentServeFailNum = 1;
    GameControl::gameOverSetPara();
    GameRule::ServeFailRestartServe();
    // Longer than the strike's 1 s wait, so a strike that survived the restart would have set
    // `fired` by now.
    test::RunSeconds(2.0);

    EXPECT_FALSE(fired);
    EXPECT_EQ(walks, 2);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    EXPECT_FALSE(GameControl::gameOver);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ServeFaultRestart, testing::Bool(),
                         [](const auto& info) { return info.param ? "RallyFirst" : "MatchFirst"; });

}  // namespace
}  // namespace game
