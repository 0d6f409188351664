#include <gtest/gtest.h>

#include <array>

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
        for (int row = 0; row < 16; ++row) draw[row] = {row == 0 ? 31 : row, row + 10};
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
    eng::Random::InitState(7);
    const int expectedRow = eng::Random::Range(0, 15);
    eng::Random::InitState(7);
    GoToBackground();
    test::RunFrames(1);
    const int opponent = expectedRow + 10;
    EXPECT_EQ(draw[0][1], opponent);
    EXPECT_EQ(draw[expectedRow][1], expectedRow == 0 ? opponent : 10);
    Restart();
    EXPECT_EQ(GameData::readWorldTourSaveState(1), 1);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(1), opponent);
    EXPECT_EQ(GameData::readCurrentAINumber(), opponent);
}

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
    GameData::saveNumberOfGames(1);
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 4;
    EXPECT_TRUE(TourMatchSnapshot::NotStarted());
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 0;
    EXPECT_FALSE(TourMatchSnapshot::NotStarted());
}

TEST_F(Snapshot, AfterTheRunHasEndedNothingIsKept) {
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
    EXPECT_EQ(GameData::readWorldTourSaveState(1), 0);
    EXPECT_EQ(GameData::readWorldTourSaveScoresPlayer(1), 1);
}

// The overlay's and the match-end panel's own writers keep the match in play
// (save state 1) with its opponent, even before the first point.
TEST_F(Snapshot, OverlayWriterKeepsTheMatchWithItsOpponent) {
    eng::GameObject::Create("overlay")->AddComponent<GameOver_UI>()->SaveWorldTour();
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
