#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "ScoringHelpers.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"

namespace game {
namespace {

// A draw where the player (slot 0) meets slot 1 in row 0 and row r holds slots 2r and 2r+1.
void UseDraw() {
    MatchHooks::Get().drawEntry = [](int row, int column) { return row * 2 + column; };
    GameData::saveChooseWhichPlayer(0);
    GameData::AICurrentScores.fill(0);
}

// Puts the match one point from its end and plays that point.
void DecideMatch(bool playerWins) {
    GameRule::currentGameWinMode = GameRule::THREE_TWO_WIN;
    GameData::saveNumberOfGames(-1);
    int& sets = playerWins ? GameInning::PlayerWinBigInningNum : GameInning::AIPlayerWinBigInningNum;
    int& games = playerWins ? GameInning::PlayerWinSmallInningNum : GameInning::AIPlayerWinSmallInningNum;
    int& points = playerWins ? GameInning::player_scores : GameInning::AI_player_scores;
    sets = 1;
    games = 5;
    points = 3;
    test::PlayPoints(playerWins ? "P" : "A");
}

struct RoundCase {
    int mode, round;
    bool won;
    std::vector<std::pair<int, int>> gains;  // slot, points
    int nextRound;
    bool runOver;
    AudioName sound;
};
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " round " << c.round << (c.won ? " won" : " lost");
}

class RankingPoints : public testing::TestWithParam<RoundCase> {};

TEST_P(RankingPoints, AfterTheRound) {
    const RoundCase& c = GetParam();
    UseDraw();
    test::Recorded& rec = test::Record();
    GameRule::currentGameMode = c.mode;
    (c.mode == GameRule::WT_1000 ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch) = c.round;
    DecideMatch(c.won);

    std::array<int, 32> expected{};
    for (auto [slot, points] : c.gains) expected[slot] += points;
    for (int slot = 0; slot < 32; ++slot) EXPECT_EQ(GameData::AICurrentScores[slot], expected[slot]) << "slot " << slot;
    EXPECT_EQ(c.mode == GameRule::WT_1000 ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch, c.nextRound);
    EXPECT_EQ(GameRule::shouldShowGameOver, c.runOver);
    EXPECT_EQ(rec.sounds.back(), c.sound);
}

// Column 0 of the first rows: slots 0, 2, 4, ... (row r gives 2r).
std::vector<std::pair<int, int>> FirstRows(int rows, int points) {
    std::vector<std::pair<int, int>> out;
    for (int r = 0; r < rows; ++r) out.push_back({2 * r, points});
    return out;
}

constexpr int WT = GameRule::WT_1000, GS = GameRule::GRAND_SLIM;
INSTANTIATE_TEST_SUITE_P(
    Rounds, RankingPoints,
    testing::Values(
        RoundCase{WT, 1, true, FirstRows(8, 90), 2, false, AudioName::WinOneGame},
        RoundCase{WT, 2, true, FirstRows(4, 180), 3, false, AudioName::WinOneGame},
        RoundCase{WT, 3, true, FirstRows(2, 240), 4, false, AudioName::WinOneGame},
        RoundCase{WT, 4, true, FirstRows(1, 400), 5, true, AudioName::WinGland},
        RoundCase{GS, 0, true, FirstRows(16, 75), 1, false, AudioName::WinOneGame},
        RoundCase{GS, 3, true, FirstRows(2, 600), 4, false, AudioName::WinOneGame},
        RoundCase{GS, 4, true, FirstRows(1, 800), 5, true, AudioName::WinGland},
        // Lost quarter-final: the four left (the winner over the player, slot 1, then 2, 4, 6) by index.
        RoundCase{WT, 2, false, {{1, 820}, {2, 420}, {4, 180}, {6, 180}}, 2, true, AudioName::LoseGame_1},
        // Lost final: the opponent takes the title.
        RoundCase{WT, 4, false, {{1, 400}}, 4, true, AudioName::LoseGame_1},
        // Lost Grand Slam first round: sixteen left, by index.
        RoundCase{GS, 0, false,
                  {{1, 1925}, {2, 1125}, {4, 525}, {6, 525}, {8, 225}, {10, 225}, {12, 225}, {14, 225},
                   {16, 75}, {18, 75}, {20, 75}, {22, 75}, {24, 75}, {26, 75}, {28, 75}, {30, 75}},
                  0, true, AudioName::LoseGame_1},
        // A round counter outside the rounds gives nothing.
        RoundCase{WT, 7, true, {}, 7, false, AudioName::WinOneGame}));

TEST(RankingPoints, DrawEntriesOutsideTheRosterAreSkipped) {
    MatchHooks::Get().drawEntry = [](int row, int column) { return row == 0 ? column : 1000 + row; };
    GameData::saveChooseWhichPlayer(0);
    GameData::AICurrentScores.fill(0);
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = 1;
    DecideMatch(false);
    EXPECT_EQ(GameData::AICurrentScores[1], 1000 - 90);  // the only valid entry left ranks first
    int total = 0;
    for (int s : GameData::AICurrentScores) total += s;
    EXPECT_EQ(total, 910);
}

// Points read from an edited save file stop at the int limits, whoever gains.
TEST(RankingPoints, SavedPointsAtTheLimitStayThere) {
    for (bool won : {true, false}) {
        UseDraw();
        GameData::AICurrentScores.fill(INT_MAX - 1);
        GameData::AICurrentScores[30] = INT_MIN;
        GameRule::currentGameMode = GameRule::GRAND_SLIM;
        GameRule::GSCurrentMatch = 0;
        DecideMatch(won);
        for (int slot = 0; slot < 30; ++slot)
            EXPECT_GE(GameData::AICurrentScores[slot], INT_MAX - 1) << "slot " << slot << (won ? " won" : " lost");
        EXPECT_EQ(GameData::AICurrentScores[30], INT_MIN + 75) << (won ? "won" : "lost");
    }
}

// A saved match's statistics near the limit do not wrap as the match goes on.
TEST(RankingPoints, SavedMatchCountersAtTheLimitStayThere) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameRule::quickPlayerSetNumber = 5;
    GameInning::TotalPointWon_player = GameInning::TotalPointWon_AI = INT_MAX;
    GameInning::BreakPointsSum_player = GameInning::BreakPointsSuccess_player = INT_MAX;
    GameInning::player_scores = 3;
    GameInning::AI_player_scores = 1;
    test::PlayPoints("PA");
    EXPECT_EQ(GameInning::TotalPointWon_player, INT_MAX);
    EXPECT_EQ(GameInning::TotalPointWon_AI, INT_MAX);
    EXPECT_EQ(GameInning::BreakPointsSum_player, INT_MAX);
    EXPECT_EQ(GameInning::BreakPointsSuccess_player, INT_MAX);
}

}  // namespace
}  // namespace game
