#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Frames.h"
#include "MatchEventRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/HardcourtScene.h"
#include "game/match/MatchHooks.h"

namespace game {
namespace {

// Ends every point, a moment after it starts, with the next loser of a
// script, the way the floor contact handler does.
class ScriptedPointEnder : public eng::Component {
public:
    std::string losers;  // 'P' the player loses the point, 'A' the opponent
    size_t next = 0;
    double runningSince = -1;
    std::vector<double> pointEndTimes;

    void Update() override {
        if (GameState::currentGameState != GameState::GAME_RUNNING) {
            runningSince = -1;
            return;
        }
        if (runningSince < 0) runningSince = eng::Time::time();
        if (eng::Time::time() - runningSince < 0.5 || next >= losers.size()) return;
        GameRule::fail_Player = losers[next++] == 'P' ? GameRule::PLAYER : GameRule::AI_PLAYER;
        pointEndTimes.push_back(eng::Time::time());
        if (!GameControl::gameOver) GameState::SetGameState(GameState::GAME_OVER);
    }
};

struct Overlay {
    int mode;
    double at;  // game time when play stopped
    int points; // points scored before it
};

struct MatchCase {
    const char* name;
    int mode;
    int quickLength;
    bool threeSets;
    bool shortSets;  // sets begin at 4-4
    std::string losers;
    int winner;
    std::string finalSets;  // "6-4 6-2": player's games first
    int overlays;           // between-games overlays before the match end
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class WholeMatch : public testing::TestWithParam<MatchCase> {};

// Each game to love for `winner` ('P' or 'A'): the loser of every point is the other side.
std::string Games(const std::string& winners) {
    std::string losers;
    for (char w : winners) losers += std::string(4, w == 'P' ? 'A' : 'P');
    return losers;
}

TEST_P(WholeMatch, ScoredThroughTheSceneToTheEnd) {
    const MatchCase& c = GetParam();
    test::MatchEventRecorder events;
    GameRule::currentGameMode = c.mode;
    GameRule::quickPlayerSetNumber = c.quickLength;
    GameRule::WT1000CurrentMatch = 0;  // a round without ranking points
    GameData::saveNumberOfGames(c.shortSets ? 1 : -1);
    GameData::saveNumberOfSets(c.threeSets ? -1 : 1);

    std::vector<Overlay> overlays;
    ScriptedPointEnder* ender = nullptr;
    MatchHooks::Get().showGameOver = [&] {
        EXPECT_EQ(eng::Time::timeScale(), 0.f);
        overlays.push_back({MatchHooks::Get().gameOverMode(), eng::Time::time(), int(ender->next)});
    };

    HardcourtScene::Register();
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    ender = eng::GameObject::Create("PointEnder")->AddComponent<ScriptedPointEnder>();
    ender->losers = c.losers;

    for (int frame = 0; frame < 200000; ++frame) {
        test::RunFrames(1);
        if (GameState::currentGameState == GameState::GAME_NULL && eng::Time::timeScale() == 0.f) {
            if (overlays.empty() || overlays.back().mode == GameOverMode::GAME_OVER) break;
            // The between-games overlay's continue.
            eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
            GameState::SetGameState(GameState::GAME_BEGIN_SERVE);
        }
    }

    EXPECT_EQ(ender->next, c.losers.size());
    ASSERT_EQ(int(overlays.size()), c.overlays + 1);
    for (int i = 0; i < c.overlays; ++i) EXPECT_EQ(overlays[i].mode, GameOverMode::SINGLE_GAME_OVER) << i;
    EXPECT_EQ(overlays.back().mode, GameOverMode::GAME_OVER);
    // Play stops 1.14 s of game time after the point that ends a game.
    const double frameTime = GlobalDefine::timeScaleSpeed / 60.0;
    for (const Overlay& o : overlays)
        EXPECT_NEAR(o.at - ender->pointEndTimes[o.points - 1], 1.14, 2 * frameTime);

    EXPECT_EQ(GameState::currentGameState, GameState::GAME_NULL);
    EXPECT_EQ(GameRule::lastWinner, c.winner);
    const auto points = events.OfType("point");
    ASSERT_EQ(points.size(), c.losers.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(test::MatchEventRecorder::Str(points[i], "loser"), c.losers[i] == 'P' ? "PLAYER" : "AI_PLAYER");
    const auto ends = events.OfType("match_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(test::MatchEventRecorder::Str(ends[0], "winner"), c.winner == GameRule::PLAYER ? "PLAYER" : "AI_PLAYER");
    EXPECT_EQ(test::MatchEventRecorder::Str(ends[0], "sets"), c.finalSets);
    // The last point's score lists the sets played, not the next one waiting at its start.
    EXPECT_EQ(test::MatchEventRecorder::Str(points.back(), "sets"), c.finalSets);
    // The score after each point: the first point of the match is 15-0 or 0-15.
    const bool playerWonFirst = c.losers[0] == 'A';
    EXPECT_EQ(test::MatchEventRecorder::Num(points[0], "player_points"), playerWonFirst ? 1 : 0);
    EXPECT_EQ(test::MatchEventRecorder::Num(points[0], "ai_points"), playerWonFirst ? 0 : 1);
}

constexpr int P = GameRule::PLAYER, A = GameRule::AI_PLAYER;
INSTANTIATE_TEST_SUITE_P(
    Matches, WholeMatch,
    testing::Values(
        MatchCase{"QuickToOne", GameRule::QUICK_PLAYER, 1, false, false, "PAPAPP", A, "0-1", 0},
        // Deuce, advantage lost and won again, then two more games: 3-1.
        MatchCase{"QuickToThree", GameRule::QUICK_PLAYER, 5, false, false,
                  "AAAPPPAPAA" + Games("APP"), P, "3-1", 3},
        MatchCase{"TwoSets", GameRule::WT_1000, 1, false, false, Games("PPPPPP" "AAPPPPPP"), P, "6-0 6-2", 13},
        MatchCase{"ShortSets", GameRule::WT_1000, 1, false, true, Games("PP" "AA" "PP"), P, "6-4 4-6 6-4", 5},
        MatchCase{"ThreeSets", GameRule::GRAND_SLIM, 1, true, false,
                  Games("AAAAAA" "PPPPPP" "AAAAAA" "AAAAAA"), A, "0-6 6-0 0-6 0-6", 23}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
