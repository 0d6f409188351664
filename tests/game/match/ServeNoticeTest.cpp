/*
 * Checks which notice the match state shows when a point starts and what it does once a point has
 * ended. The parameterised test fills the static score counters, replaces the serve-fault hooks,
 * calls DoServeWork directly and compares the recorded notices. The two point-end tests set
 * GAME_OVER and a failing side, then let the frame loop run the pause. Scores, game mode and match
 * state are static members, shared between the components and the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Frames.h"
#include "ScoringHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/MatchHooks.h"

namespace game {
namespace {

struct NoticeCase {
    const char* name;
    int p, a, pGames, aGames;
    bool tieBreak;
    bool setsFromFourAll;
    bool repeatOfFault;
    // The exact notices expected, in order; an empty list means that the point must start without
    // one.
    std::vector<int> notices;
};
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class ServeNotices : public testing::TestWithParam<NoticeCase> {};

TEST_P(ServeNotices, AtTheStartOfThePoint) {
    const NoticeCase& c = GetParam();
    GameState* state = eng::GameObject::Create("GameState")->AddComponent<GameState>();
    GameInning::player_scores = c.p;
    GameInning::AI_player_scores = c.a;
    GameInning::PlayerWinSmallInningNum = c.pGames;
    GameInning::AIPlayerWinSmallInningNum = c.aGames;
    GameRule::isSetDetermineVictory = c.tieBreak;
    // The choice is stored as 1 for sets that start from four all and as -1 otherwise, not as 1
    // and 0.
    GameData::saveNumberOfGames(c.setsFromFourAll ? 1 : -1);
    bool serveFail = c.repeatOfFault;
    // Both hooks work on the local flag by reference, so DoServeWork reads the fault and clears it
    // in the same variable.
    MatchHooks::Get().isServeFail = [&serveFail] { return serveFail; };
    MatchHooks::Get().setServeFail = [&serveFail](bool v) { serveFail = v; };
    // Record empties the shared recording and installs the HUD hooks, so it has to come before
    // DoServeWork.
    test::Recorded& rec = test::Record();
    state->DoServeWork();
    EXPECT_EQ(rec.middles, c.notices);
    // Holds for both starting values: a repeated serve uses up the fault mark, and a normal start
    // leaves it false.
    EXPECT_FALSE(serveFail);
}

using M = MiddleNotice;
// The same score can give different notices. 3-3 is DEUCE in a normal game but SCORES in a
// tie-break, and 0-0 in games is SET only when the set does not start from four all.
INSTANTIATE_TEST_SUITE_P(
    Scores, ServeNotices,
    testing::Values(NoticeCase{"Deuce", 3, 3, 2, 1, false, false, false, {M::DEUCE}},
                    NoticeCase{"AdvantagePlayer", 4, 3, 2, 1, false, false, false, {M::ADVANTAGE}},
                    NoticeCase{"AdvantageOpponent", 3, 4, 2, 1, false, false, false, {M::ADVANTAGE}},
                    NoticeCase{"Fifteen", 1, 0, 2, 1, false, false, false, {M::SCORES}},
                    NoticeCase{"TieBreakThreeAll", 3, 3, 6, 6, true, false, false, {M::SCORES}},
                    NoticeCase{"SetAtLove", 0, 0, 0, 0, false, false, false, {M::SET}},
                    NoticeCase{"SetAtFourAll", 0, 0, 4, 4, false, true, false, {M::SET}},
                    NoticeCase{"NoSetAtLoveWhenFromFourAll", 0, 0, 0, 0, false, true, false, {}},
                    NoticeCase{"TieBreakBegins", 0, 0, 6, 6, true, false, false, {M::TIEBREAK}},
                    NoticeCase{"RepeatOfAFaultedServe", 3, 3, 2, 1, false, false, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointEnd, TrainingLeavesTheStateAtGameOverWithoutScoring) {
    GameRule::currentGameMode = GameRule::TRANNING;
    eng::GameObject::Create("GameState")->AddComponent<GameState>();
    GameState::SetGameState(GameState::GAME_OVER);  // in place of the opening
    // The opponent failing would give the player the point, so a score still at 0 shows that
    // training skips the scoring.
    GameRule::fail_Player = GameRule::AI_PLAYER;
    test::RunSeconds(3.0);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_OVER);
    EXPECT_EQ(GameInning::player_scores, 0);
    EXPECT_TRUE(GameControl::gameOver);
}

TEST(PointEnd, NextPointAfterThePause) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameRule::quickPlayerSetNumber = 5;
    eng::GameObject::Create("GameState")->AddComponent<GameState>();
    GameState::SetGameState(GameState::GAME_OVER);
    GameRule::fail_Player = GameRule::AI_PLAYER;
    int celebrations = 0;
    MatchHooks::Get().playCelebration = [&celebrations](bool playerWon, bool gameGoesOn) {
        EXPECT_TRUE(playerWon);
        EXPECT_TRUE(gameGoesOn);
        ++celebrations;
    };
    // The celebration has already run by now, while the state rests at GAME_NULL until the pause
    // is over.
    test::RunSeconds(1.0);  // under 1.14 s
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_NULL);
    EXPECT_EQ(celebrations, 1);
    // 1.0 + 0.3 = 1.3 s, past the 1.14 s pause, so the next point is running and the score has
    // gone from 0 to 1.
    test::RunSeconds(0.3);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    EXPECT_EQ(GameInning::player_scores, 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace game
