/*
 * Checks what a tournament match leaves in the saved data when the application is paused or a
 * panel saves it. The fixture holds a draw of 16 rows and connects the hooks to it, so swaps made
 * by the code show up in the array. A typical test sets the static match state, pauses, runs a
 * frame, restarts and then reads the saved values. On a pause, an unstarted match can get another
 * opponent from its round, while a started one keeps its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "OverlayFixture.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/SavedDataTest.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/presentation/GameFinish.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/TourMatchSnapshot.h"

namespace game {
namespace {

// A draw of the player (slot 31) against entrant 100 + row in every row.
class Snapshot : public test::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        // Row 0 pairs 31 with 10 and row 5 pairs 5 with 15, so a number in the second column tells
        // which row it came from.
        for (int row = 0; row < 16; ++row) draw[row] = {row == 0 ? 31 : row, row + 10};
        // Both hooks capture this fixture and live in shared objects, so SetUp has to set them
        // anew for each test.
        MatchHooks::Get().drawEntry = [this](int row, int column) { return draw[row][column]; };
        PresentationLinks::Get().setDrawEntry = [this](int row, int column, int value) { draw[row][column] = value; };
        GameRule::currentGameMode = GameRule::WT_1000;
        GameData::saveWorldTourMode(1);
        GameData::saveNumberOfGames(-1);
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        PresentationContent::Register();
        PresentationContent::BuildMatchScreens();
        test::RunFrames(1);
    }
    void GoToBackground() { eng::World::Instance().SetApplicationPaused(true); }

    std::array<std::array<int, 2>, 16> draw{};
};

TEST_F(Snapshot, BackgroundBeforeTheFirstPointMovesToAnotherOpponentAndReachesTheFile) {
    GameRule::WT1000CurrentMatch = 1;
    // The generator is seeded, asked for the row and seeded again, so the code under test draws
    // the same number. This holds as long as its first draw is Range(0, 8); another draw before it
    // would change the row.
    eng::Random::InitState(7);
    const int expectedRow = eng::Random::Range(0, 8);  // the rows of a first round of 16
    eng::Random::InitState(7);
    GoToBackground();
    test::RunFrames(1);
    const int opponent = expectedRow + 10;
    EXPECT_EQ(draw[0][1], opponent);
    // The two opponents trade places: if row 3 comes up, row 0 gets 13 and row 3 gets 10. For row
    // 0 the swap changes nothing.
    EXPECT_EQ(draw[expectedRow][1], expectedRow == 0 ? opponent : 10);
    Restart();
    EXPECT_EQ(GameData::readWorldTourSaveState(1), 1);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(1), opponent);
    EXPECT_EQ(GameData::readCurrentAINumber(), opponent);
}

struct Round {
    const char* name;
    int mode, tournament, round, liveRows;
};
void PrintTo(const Round& r, std::ostream* os) { *os << r.name; }

class SwappingBeforeTheFirstPoint : public Snapshot, public testing::WithParamInterface<Round> {};

// However the row falls, the player meets someone still in this round and
// nobody is in the round twice; every row still to be played can come up.
// Rows past the round hold, as the rows an earlier round leaves behind do,
// entrants still in it beside entrants already out.
TEST_P(SwappingBeforeTheFirstPoint, TakesOnlyAnEntrantStillInTheRound) {
    const Round& r = GetParam();
    GameRule::currentGameMode = r.mode;
    GameData::saveWorldTourMode(r.tournament);
    GameRule::CurrentMatchOf(r.tournament) = r.round;
    std::array<std::array<int, 2>, 16> start{};
    // With 4 live rows, row 5 becomes {1, 305}: 1 is still in the round through row 1, and 305 is
    // out. Swapping with such a row would bring 305 in, and the comparison of entrants would fail.
    for (int row = 0; row < 16; ++row)
        start[row] = row >= r.liveRows ? std::array<int, 2>{row % r.liveRows, 300 + row}
                                       : std::array<int, 2>{row == 0 ? 31 : row, 100 + row};
    auto inTheRound = [&](const std::array<std::array<int, 2>, 16>& d) {
        std::vector<int> entrants;
        for (int row = 0; row < r.liveRows; ++row) entrants.insert(entrants.end(), d[row].begin(), d[row].end());
        // Sorting makes the comparison blind to places but keeps duplicates, so an entrant who
        // appears twice or goes missing is noticed.
        std::sort(entrants.begin(), entrants.end());
        return entrants;
    };
    std::set<int> swappedRows;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        draw = start;
        eng::Random::InitState(seed);
        TourMatchSnapshot::Write(1, true);
        ASSERT_EQ(draw[0][0], 31);
        ASSERT_EQ(inTheRound(draw), inTheRound(start)) << "seed " << seed;
        // 100 starts as the player's opponent, so the row where it ends up is the row that was
        // drawn, row 0 included.
        for (int row = 0; row < r.liveRows; ++row)
            if (draw[row][1] == 100) swappedRows.insert(row);
        ASSERT_EQ(GameData::readWorldTourSaveAINumber(r.tournament), draw[0][1]);
    }
    // The seeds are fixed, so the result is repeatable, and with 200 even draws one given row out
    // of 16 would be missed about once in 400,000 tries.
    EXPECT_EQ(swappedRows.size(), static_cast<size_t>(r.liveRows));
}

// In both modes the live rows are 16 halved once per round number, so round 2 gives 4. The WT_1000
// rows start at round 1 and the GRAND_SLIM rows at 0.
INSTANTIATE_TEST_SUITE_P(Rounds, SwappingBeforeTheFirstPoint,
                         testing::Values(Round{"thousandFirst", GameRule::WT_1000, 1, 1, 8},
                                         Round{"thousandQuarterFinal", GameRule::WT_1000, 1, 2, 4},
                                         Round{"thousandSemiFinal", GameRule::WT_1000, 1, 3, 2},
                                         Round{"thousandFinal", GameRule::WT_1000, 1, 4, 1},
                                         Round{"slamFirst", GameRule::GRAND_SLIM, 2, 0, 16},
                                         Round{"slamSecond", GameRule::GRAND_SLIM, 2, 1, 8},
                                         Round{"slamQuarterFinal", GameRule::GRAND_SLIM, 2, 2, 4},
                                         Round{"slamSemiFinal", GameRule::GRAND_SLIM, 2, 3, 2},
                                         Round{"slamFinal", GameRule::GRAND_SLIM, 2, 4, 1}),
                         [](const testing::TestParamInfo<Round>& info) { return std::string(info.param.name); });

TEST_F(Snapshot, AStartedMatchKeepsItsOpponentAndScore) {
    GameInning::player_scores = 2;
    GameInning::AIPlayerWinSmallInningNum = 3;
    GameRule::serve_player = GameRule::AI_PLAYER;
    GoToBackground();
    test::RunFrames(1);
    EXPECT_EQ(draw[0][1], 10);
    Restart();
    EXPECT_EQ(GameData::readWorldTourSaveState(1), 1);
    EXPECT_EQ(GameData::readWorldTourSaveScoresPlayer(1), 2);
    EXPECT_EQ(GameData::readWorldTourSaveSmallInningAI(1), 3);
    EXPECT_EQ(GameData::readWorldTourSaveAIPlayerServer(1), -1);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(1), 10);
}

TEST_F(Snapshot, SetsFromFourAllCountAsNotStartedAtFourAll) {
    // With this setting 4-4 is the opening score, so 0-0 must not pass for a fresh match.
    GameData::saveNumberOfGames(1);
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 4;
    EXPECT_TRUE(TourMatchSnapshot::NotStarted());
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 0;
    EXPECT_FALSE(TourMatchSnapshot::NotStarted());
}

TEST_F(Snapshot, AfterTheRunHasEndedNothingIsKept) {
    // State 1 is saved beforehand so that the -1 read below shows it was taken back, not merely
    // never written.
    GameData::saveWorldTourSaveState(1, 1);
    GameRule::shouldShowGameOver = true;
    GameInning::player_scores = 3;
    GoToBackground();
    test::RunFrames(1);
    Restart();
    EXPECT_EQ(GameData::readWorldTourSaveState(1), -1);
    EXPECT_NE(GameData::readWorldTourSaveScoresPlayer(1), 3);
}

TEST_F(Snapshot, AQuickMatchOnlyFlushes) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameData::savePlayerSumCoin(1234);
    GameData::saveSound(-1);
    GoToBackground();
    test::RunFrames(1);
    Restart();
    EXPECT_FALSE(GameData::readSound());
    EXPECT_EQ(GameData::readWorldTourSaveState(1), -1);
}

TEST_F(Snapshot, TrainingInPlaceOfATournamentMatchKeepsTheTournamentBetweenMatches) {
    GameRule::currentGameMode = GameRule::TRANNING;
    GameRule::lastGameMode = GameRule::GRAND_SLIM;
    GameInning::player_scores = 1;
    GoToBackground();
    test::RunFrames(1);
    Restart();
    // State 0 in place of 1 means between matches; the score is written all the same.
    EXPECT_EQ(GameData::readWorldTourSaveState(1), 0);
    EXPECT_EQ(GameData::readWorldTourSaveScoresPlayer(1), 1);
}

// The overlay's and the match-end panel's own writers keep the match in play
// (save state 1) with its opponent, even before the first point.
TEST_F(Snapshot, OverlayWriterKeepsTheMatchWithItsOpponent) {
    eng::GameObject::Create("overlay")->AddComponent<GameOver_UI>()->SaveWorldTour();
    // A pause before the first point can swap the opponent, but this writer must not, so 10 stays
    // in row 0.
    EXPECT_EQ(draw[0][1], 10);
    Restart();
    EXPECT_EQ(GameData::readWorldTourSaveState(1), 1);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(1), 10);
}

TEST_F(Snapshot, MatchEndPanelWriterKeepsTheMatchWithItsOpponent) {
    eng::GameObject::Create("panel")->AddComponent<GameFinish>()->SaveWorldTour();
    EXPECT_EQ(draw[0][1], 10);
    Restart();
    EXPECT_EQ(GameData::readWorldTourSaveState(1), 1);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(1), 10);
}

}  // namespace
}  // namespace game
