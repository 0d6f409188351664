/*
 * Checks how a match is set up and torn down through GameControl. The set-up tests store settings
 * or a saved tournament match in GameData, call InitGameParameter, and read the result from the
 * statics of GameInning, GameRule and GlobalDefine. Saved values are used once and replaced when
 * out of range. The leaving tests check that a scene change passes through the loading scene and
 * that UnloadResources nulls the static pointers to match objects, partly through callbacks in
 * MatchHooks.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/Frames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "ScoringHelpers.h"
#include "game/match/GameInning.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/match/MatchHooks.h"
#include "game/match/TourScoreRecord.h"
#include "game/physics/NetPlane.h"
#include "game/physics/Planenet1.h"
#include "game/physics/TennisScript.h"

namespace game {
namespace {

constexpr int kTour = 4;  // a 1000-series event

// Writes a complete saved match for kTour and selects that tour. Each pair takes the opponent's
// value before the player's. Save state 1 marks the entry as ready to resume; server 1 means the
// player serves and 0 the opponent.
void SaveSnapshot(int aiSets, int pSets, int aiGames, int pGames, int aiPoints, int pPoints, int server) {
    GameData::saveWorldTourMode(kTour);
    GameData::saveWorldTourSaveState(kTour, 1);
    GameData::saveWorldTourSaveBigInningAI(kTour, aiSets);
    GameData::saveWorldTourSaveBigInningPlayer(kTour, pSets);
    GameData::saveWorldTourSaveSmallInningAI(kTour, aiGames);
    GameData::saveWorldTourSaveSmallInningPlayer(kTour, pGames);
    GameData::saveWorldTourSaveScoresAI(kTour, aiPoints);
    GameData::saveWorldTourSaveScoresPlayer(kTour, pPoints);
    GameData::saveWorldTourSaveAIPlayerServer(kTour, server);
}

TEST(MatchParameters, ResumesASavedTournamentMatchOnce) {
    GameRule::currentGameMode = GameRule::WT_1000;
    // With this setting a fresh match opens at 4-4, so the saved 3-2 shows clearly which path
    // InitGameParameter took.
    GameData::saveNumberOfGames(1);
    SaveSnapshot(1, 0, 3, 2, 2, 1, 1);
    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::AIPlayerWinBigInningNum, 1);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 0);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 3);  // the saved games, not 4-4
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 2);
    EXPECT_EQ(GameInning::AI_player_scores, 2);
    EXPECT_EQ(GameInning::player_scores, 1);
    EXPECT_EQ(GameRule::serve_player, GameRule::PLAYER);
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_4_RIGHT);
    EXPECT_EQ(GameData::readWorldTourSaveState(kTour), 0);  // consumed, the entry kept

    // The stored scores are still there, but the save state is now 0, so they must be ignored.
    GameControl::InitGameParameter();  // the same tour again: a fresh match at 4-4
    EXPECT_EQ(GameInning::AIPlayerWinBigInningNum, 0);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 4);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 4);
    EXPECT_EQ(GameInning::player_scores, 0);
}

TEST(MatchParameters, SavedServerZeroMeansTheOpponentServes) {
    GameRule::currentGameMode = GameRule::GRAND_SLIM;
    SaveSnapshot(0, 0, 1, 1, 0, 0, 0);
    GameControl::InitGameParameter();
    EXPECT_EQ(GameRule::serve_player, GameRule::AI_PLAYER);
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_1_RIGHT);
}

struct DamagedCase {
    const char* name;
    int aiSets, pSets, aiGames, pGames, aiPoints, pPoints;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSnapshot : public testing::TestWithParam<DamagedCase> {};

// Values that would index past the score labels or the set tables start from 0.
TEST_P(DamagedSnapshot, OutOfRangeValuesStartFromZero) {
    const DamagedCase& c = GetParam();
    GameRule::currentGameMode = GameRule::WT_1000;
    SaveSnapshot(c.aiSets, c.pSets, c.aiGames, c.pGames, c.aiPoints, c.pPoints, 1);
    // The set number travels with the statistics, not with SaveSnapshot, so this record has to be
    // written before InitGameParameter for the check on currentSetsNumber to mean anything.
    TourScoreRecord::saveWorldTourSaveStatists(kTour);
    GameControl::InitGameParameter();
    // Sets may be 0 or 1 and games 0 to 6 inclusive, while points must be a valid index into
    // scroresString.
    for (int v : {GameInning::AIPlayerWinBigInningNum, GameInning::PlayerWinBigInningNum})
        EXPECT_TRUE(v >= 0 && v < 2) << v;
    for (int v : {GameInning::AIPlayerWinSmallInningNum, GameInning::PlayerWinSmallInningNum})
        EXPECT_TRUE(v >= 0 && v <= 6) << v;
    for (int v : {GameInning::AI_player_scores, GameInning::player_scores})
        EXPECT_TRUE(v >= 0 && v < int(GameInning::scroresString.size())) << v;
    EXPECT_TRUE(GameInning::currentSetsNumber >= 0 && GameInning::currentSetsNumber < GameInning::SETS_LARGEST_NUMBER);
    // And the match plays on from there.
    test::PlayGames("PPPPPPPPPPPPPP");
}

// Each case puts one value above its range and one below, such as 99 and -1 games, and leaves the
// other pairs at 0, so a failure points to a single check. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Values, DamagedSnapshot,
                         testing::Values(DamagedCase{"Points", 0, 0, 0, 0, 17, -3},
                                         DamagedCase{"Games", 0, 0, 99, -1, 0, 0},
                                         DamagedCase{"Sets", 5, -2, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchParameters, DamagedSetNumberStartsFromTheFirstSet) {
    GameRule::currentGameMode = GameRule::WT_1000;
    SaveSnapshot(0, 0, 0, 0, 0, 0, 1);
    GameInning::currentSetsNumber = 9;
    TourScoreRecord::saveWorldTourSaveStatists(kTour);
    // Cleared after saving, so that a 9 seen after InitGameParameter could only have come from the
    // saved record.
    GameInning::currentSetsNumber = 0;
    GameControl::InitGameParameter();
    EXPECT_EQ(GameInning::currentSetsNumber, 0);
}

// Training keeps the running 2-3 in games where the other modes set the score anew. With -1 stored
// as first server the player begins; the same -1 in quick play, tested next, gives the serve to
// the opponent.
TEST(MatchParameters, TrainingKeepsTheGamesAndThePlayerServesFirst) {
    GameRule::currentGameMode = GameRule::TRANNING;
    GameData::saveFirstServePlayer(-1);
    GameInning::PlayerWinSmallInningNum = 2;
    GameInning::AIPlayerWinSmallInningNum = 3;
    GameControl::InitGameParameter();
    EXPECT_EQ(GameRule::firstServePlayer, GameRule::PLAYER);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 2);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 3);
}

TEST(MatchParameters, SettingsAndTimeScale) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameData::saveFirstServePlayer(-1);
    GameData::saveNumberOfSets(-1);
    GameData::saveIsTieBreak(-1);
    // A leftover from an earlier match, which must be back at zero after InitGameParameter.
    GameInning::aces_player = 3;
    // Set directly, without GlobalDefine::Init, to select the speed for large screens: 1.25 in
    // place of the initial 1.2. The value must also reach eng::Time, or the match would not run at
    // that speed.
    GlobalDefine::currentScreenArea = GlobalDefine::largeThan800;
    GameControl::InitGameParameter();
    EXPECT_EQ(GameRule::serve_player, GameRule::AI_PLAYER);
    EXPECT_EQ(GameRule::currentGameWinMode, GameRule::FIVE_THREE_WIN);
    EXPECT_FALSE(GameRule::isDetermineEnable);
    EXPECT_EQ(GameInning::aces_player, 0);
    EXPECT_FLOAT_EQ(GlobalDefine::timeScaleSpeed, 1.25f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.25f);
}

TEST(LeavingTheMatch, GoesThroughTheLoader) {
    int stored = -1;
    MatchHooks::Get().setLoadScene = [&stored](int scene) { stored = scene; };
    // The loading scene must be registered under this name before it is requested. The target
    // itself, hardcourt, is only handed to the setLoadScene hook, as 1.
    eng::World::Instance().RegisterScene("Loading", [] {});
    GameControl::LoadCurrentApplication(GameControl::hardcourt);
    test::RunFrames(1);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(eng::World::Instance().activeScene(), "Loading");
}

TEST(LeavingTheMatch, ClearsTheReferencesToMatchObjects) {
    // One object stands in for the player, the ball and the net, since only the pointers being
    // non-null beforehand matters.
    eng::GameObject* ball = eng::GameObject::Create("Tennis");
    GameControl::objectPlayer = ball;
    GameLogic::player = ball;
    GameControl::Tennis = TennisScript::staticRigidbody = ball->AddComponent<eng::Rigidbody>();
    Planenet1::pain1 = ball->AddComponent<eng::BoxCollider>();
    bool othersCleared = false;
    // Assigned before the two registrations below because a plain assignment would drop handlers
    // already in the hook. That othersCleared still becomes true shows that those registrations
    // keep the earlier handler and add to it.
    MatchHooks::Get().clearSceneReferences = [&othersCleared] { othersCleared = true; };
    // The ball and the nets forget themselves through the same hook.
    TennisScript::RegisterHooks();
    NetPlane::RegisterHandOver();
    GameControl::UnloadResources();
    EXPECT_EQ(GameControl::objectPlayer, nullptr);
    EXPECT_EQ(GameLogic::player, nullptr);
    EXPECT_EQ(GameControl::Tennis, nullptr);
    EXPECT_EQ(TennisScript::staticRigidbody, nullptr);
    EXPECT_EQ(Planenet1::pain1, nullptr);
    EXPECT_TRUE(othersCleared);
}

}  // namespace
}  // namespace game
