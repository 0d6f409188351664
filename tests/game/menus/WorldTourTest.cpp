#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <set>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/data/RankingData.h"
#include "game/match/GameRule.h"
#include "game/menus/CoinRotate.h"
#include "game/menus/MenuTapDriver.h"
#include "game/menus/UI_ChooseSetList.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_Loading.h"
#include "game/menus/UI_ServeReady.h"
#include "game/menus/UI_TourInfo.h"
#include "game/menus/UI_WorldTour.h"

namespace game {
namespace {

// The World Tour from the main menu with a chosen player (identity 12).
class WorldTour : public test::MenuTapDriver {
protected:
    static constexpr int kPlayer = 12;
    const std::string root = "UI_Control/";
    const std::string list = "UI_Control/SetCreator/ChooseSet/";
    const std::string info = "UI_Control/WorldTour/TourInfo/";

    void SetUp() override {
        MenuTapDriver::SetUp();
        GameData::saveHasChoosePlayer(1);
        GameData::saveChooseWhichPlayer(kPlayer);
    }
    void OpenList() {
        OpenMenu();
        test::RunFrames(1);
        ASSERT_TRUE(Tap(root + "MainMenu/WorldTour"));
        test::RunSeconds(2.5);  // the list, then the loading overlay's 2 s
        ASSERT_TRUE(Shown(list + "Next"));
        ASSERT_FALSE(Shown(root + "GameLoading"));
    }
    // Enters the highlighted tournament: the round screen opens.
    void Enter() {
        ASSERT_TRUE(Tap(list + "Next"));
        ASSERT_TRUE(Shown(info + "Play"));
    }
    std::string Text(const std::string& path) {
        eng::GameObject* o = eng::World::Instance().Find(path);
        auto* t = o ? o->GetComponent<eng::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }
    int TotalPoints() {
        int sum = 0;
        for (int p : GameData::readAICurrentScores()) sum += p;
        return sum;
    }
};

TEST_F(WorldTour, EnteringPaysTheFeeAndGivesEveryEntrantPoints) {
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();  // tournament 0, a 1000 event, highlighted by default
    EXPECT_EQ(GameRule::currentGameMode, GameRule::WT_1000);
    EXPECT_EQ(Text(info + "CostCoinName"), "Entry fee：");
    EXPECT_EQ(Text(info + "CostCoin"), "250,000");
    EXPECT_EQ(UI_TourInfo::playerVsAI[0][0], kPlayer);
    std::set<int> entrants;
    for (int r = 0; r < 8; ++r) entrants.insert({UI_TourInfo::playerVsAI[r][0], UI_TourInfo::playerVsAI[r][1]});
    EXPECT_EQ(entrants.size(), 16u);
    const int before = TotalPoints();
    ASSERT_TRUE(Tap(info + "Play"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 50000);
    EXPECT_EQ(TotalPoints(), before + 16 * GameRule::scoresWTSixteenPlace);
    EXPECT_TRUE(Shown(root + "ServeReady/Toss"));
    EXPECT_FALSE(Shown(info + "Play"));
}

TEST_F(WorldTour, GrandSlamDrawsThirtyTwoAndGivesEachSeventyFive) {
    GameData::savePlayerSumCoin(700000);
    auto locks = GameData::readWorldTourLock();
    locks[2] = -1;
    GameData::SaveWorldTourLock(locks);
    GameData::saveWorldTourMode(2);
    OpenList();
    Enter();
    EXPECT_EQ(GameRule::currentGameMode, GameRule::GRAND_SLIM);
    EXPECT_EQ(Text(info + "Difficulty"), "5 Games");
    std::set<int> entrants;
    for (const auto& row : UI_TourInfo::playerVsAI) entrants.insert({row[0], row[1]});
    EXPECT_EQ(entrants.size(), 32u);
    const int before = TotalPoints();
    ASSERT_TRUE(Tap(info + "Play"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 700000 - GameRule::WorldTourBuyIn[2]);
    EXPECT_EQ(TotalPoints(), before + 32 * GameRule::scoresGSThirtyTwoPlace);
}

// Sent to the background between matches, the round screen keeps the record.
TEST_F(WorldTour, BackgroundBetweenMatchesSavesTheRecord) {
    OpenList();
    Enter();
    GameRule::WT1000CurrentMatch = 2;
    UI_Control::instance->uiWorldTour->uiTourInfo->Show();
    ASSERT_EQ(GameData::readWorldTourSaveState(0), -1);
    eng::World::Instance().SetApplicationPaused(true);
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(0), 2);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(0), UI_TourInfo::playerVsAI[0][1]);
}

// The World Tour over a save file, to see what the game's own flushes left
// on disk when the process may die in the background.
class WorldTourOnDisk : public WorldTour {
protected:
    std::string dir;
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "baseline-tour-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::Prefs::Open(dir + "/saved.sqlite");
        WorldTour::SetUp();
    }
    void TearDown() override {
        eng::Prefs::Close();
        std::filesystem::remove_all(dir);
    }
    // Closing writes only what was flushed; the file is then read back.
    void ReadBackTheFile() {
        eng::Prefs::Close();
        eng::Prefs::Open(dir + "/saved.sqlite");
    }
};

// A phone may end the game at any moment in the background: the entry's fee,
// points and entered record are all in the pause's flush.
TEST_F(WorldTourOnDisk, BackgroundOnThePreMatchScreenKeepsTheWholeEntry) {
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();
    ASSERT_TRUE(Tap(info + "Play"));
    ASSERT_TRUE(Shown(root + "ServeReady/Toss"));
    const int points = TotalPoints();
    eng::World::Instance().SetApplicationPaused(true);
    ReadBackTheFile();
    EXPECT_EQ(GameData::readPlayerSumCoin(), 50000);
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);
    EXPECT_EQ(TotalPoints(), points);
}

TEST_F(WorldTourOnDisk, BackgroundBetweenMatchesFlushesTheRecord) {
    OpenList();
    Enter();
    GameRule::WT1000CurrentMatch = 2;
    UI_Control::instance->uiWorldTour->uiTourInfo->Show();
    eng::World::Instance().SetApplicationPaused(true);
    ReadBackTheFile();
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(0), 2);
}

TEST_F(WorldTour, ShortOfCoinsChargesNothing) {
    GameData::savePlayerSumCoin(1000);
    OpenList();
    Enter();
    const int before = TotalPoints();
    ASSERT_TRUE(Tap(info + "Play"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1000);
    EXPECT_EQ(TotalPoints(), before);
    EXPECT_TRUE(Shown(info + "Play"));
    EXPECT_FALSE(Shown(root + "ServeReady/Toss"));
}

TEST_F(WorldTour, PaidFeeIsNotChargedAgain) {
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();
    GameData::saveWorldTourSaveState(0, 0);
    const int before = TotalPoints();
    ASSERT_TRUE(Tap(info + "Play"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 300000);
    EXPECT_EQ(TotalPoints(), before);
    EXPECT_TRUE(Shown(root + "ServeReady/Toss"));
}

// After a won first round the next Show advances the draw from the saved table.
TEST_F(WorldTour, WinningAdvancesToTheQuarterFinal) {
    OpenList();
    Enter();
    TourDraw::Table first = UI_TourInfo::playerVsAI;
    GameRule::WT1000CurrentMatch = 2;
    UI_Control::instance->uiWorldTour->uiTourInfo->Show();
    EXPECT_EQ(Text(info + "CostCoinName"), "State：");
    EXPECT_EQ(Text(info + "CostCoin"), "Quarter-Final");
    const auto& t = UI_TourInfo::playerVsAI;
    EXPECT_EQ(t[0][0], kPlayer);
    std::set<int> winners;
    for (int r = 1; r < 8; ++r) winners.insert(first[r][0]);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            if (r || c) {
                EXPECT_TRUE(winners.count(t[r][c])) << r << "," << c;
            }
}

// Showing the round screen again in the same round (the coin-pack screen
// closing) keeps the draw instead of advancing twice.
TEST_F(WorldTour, ShowingTheSameRoundAgainKeepsTheDraw) {
    OpenList();
    Enter();
    GameRule::WT1000CurrentMatch = 2;
    UI_TourInfo* tourInfo = UI_Control::instance->uiWorldTour->uiTourInfo;
    tourInfo->Show();
    const TourDraw::Table quarter = UI_TourInfo::playerVsAI;
    tourInfo->Show();
    EXPECT_EQ(UI_TourInfo::playerVsAI, quarter);
    GameRule::WT1000CurrentMatch = 3;
    tourInfo->Show();
    EXPECT_NE(UI_TourInfo::playerVsAI[1], quarter[1]);  // the next round still advances
}

TEST_F(WorldTour, SavedRecordOverridesANewDraw) {
    OpenList();
    Enter();
    GameRule::WT1000CurrentMatch = 3;
    UI_TourInfo::playerVsAI[0][1] = 5;
    GameData::saveWorldTourSaveState(0, -1);
    // Leaving between matches saves the record.
    ASSERT_TRUE(Tap(info + "Back"));
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);
    const TourDraw::Table saved = UI_TourInfo::playerVsAI;
    UI_TourInfo::playerVsAI = {};
    GameRule::WT1000CurrentMatch = 1;
    UI_Control::instance->uiWorldTour->uiTourInfo->Show();
    EXPECT_EQ(UI_TourInfo::playerVsAI, saved);
    EXPECT_EQ(GameRule::WT1000CurrentMatch, 3);
    EXPECT_EQ(GameData::readCurrentAINumber(), 5);
}

TEST_F(WorldTour, ALockedChoiceFallsBackToTheFirstTournament) {
    GameData::saveWorldTourMode(5);  // locked by default
    OpenList();
    EXPECT_EQ(GameData::readWorldTourMode(), 0);
    ASSERT_TRUE(Tap(list + "ChooseSetList/Set1"));
    Enter();
    EXPECT_EQ(GameData::readWorldTourMode(), 1);
    EXPECT_EQ(GameData::readNumberOfCourt(), GameRule::WorldTourGroud[1]);
    EXPECT_EQ(GameRule::coinWTChampionPlace, GameRule::WorldTourSumCoin[1] / 3);  // the entered purse's prizes
}

// From the paid entry on, through the toss, the loading and the match up to
// its pause, the tournament is never "not entered" at a frame's end, where any
// flush would write it; the pause leaves the match saved in play.
TEST_F(WorldTour, APaidEntryIsNeverNotEnteredIntoTheMatchPause) {
    GameData::saveHasTrainning(true);  // the first match is a match, not the course
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();
    ASSERT_TRUE(Tap(info + "Play"));
    ASSERT_EQ(GameData::readWorldTourSaveState(0), 0);
    ASSERT_TRUE(Tap(root + "ServeReady/Toss"));
    // Past the toss, the loading and the match's opening, into its first point.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        test::RunFrames(1);
        ASSERT_NE(GameData::readWorldTourSaveState(0), -1) << "frame " << frame;
    }
    ASSERT_EQ(eng::World::Instance().activeScene(), "hardcourt");
    ASSERT_TRUE(Tap("UI_Playing_Controller/UI_Playing_Creator/Playing_UI(Clone)/Pause"));
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 1);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 50000);
}

// A tap on a locked card neither highlights it nor changes what Next enters.
TEST_F(WorldTour, ALockedCardTakesNoTap) {
    OpenList();
    ASSERT_GT(RankingData::readWorldTourLock()[2], 0);
    ASSERT_TRUE(Shown(list + "ChooseSetList/Set2/Lock"));
    Tap(list + "ChooseSetList/Set2");
    EXPECT_FALSE(Shown(list + "ChooseSetList/Set2/Choosed"));
    EXPECT_TRUE(Shown(list + "ChooseSetList/Set0/Choosed"));
    Enter();
    EXPECT_EQ(GameData::readWorldTourMode(), 0);
}

// The toss: thrown up at 20 units/s, down after 1 s with the spin slowed to
// 1900 degrees/s, then a slide towards the first server's side and the match.
TEST_F(WorldTour, CoinTossDecidesTheServerAndStartsTheMatch) {
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();
    ASSERT_TRUE(Tap(info + "Play"));
    CoinRotate* coin = UI_Control::instance->uiServeReady->coinRotate;
    ASSERT_TRUE(Tap(root + "ServeReady/Toss"));
    EXPECT_FLOAT_EQ(coin->ySpeed, 20.f);
    EXPECT_FLOAT_EQ(coin->turnTime, 1.f);
    const double start = eng::Time::time();
    while (coin->isRotation && eng::Time::time() - start < 3.0) test::RunFrames(1);
    EXPECT_NEAR(eng::Time::time() - start, 1.0, 0.05);
    EXPECT_NEAR(coin->rotateSpeed, 1900.f, 5.f);
    const int server = GameData::readFirstServePlayer() ? 1 : -1;
    EXPECT_EQ(server, coin->isYouWin);
    while (!coin->runLeftOrRight && eng::Time::time() - start < 3.0) test::RunFrames(1);
    while (coin->runLeftOrRight && eng::Time::time() - start < 3.0) test::RunFrames(1);
    EXPECT_FLOAT_EQ(coin->transform().localPosition.x, server > 0 ? -3.f : 3.f);
    test::RunSeconds(2.0);
    EXPECT_EQ(eng::World::Instance().activeScene(), "hardcourt");
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);  // the paid entry goes into the match
}

TEST_F(WorldTour, BackDuringTheTossStopsTheCoinAndSavesTheRecord) {
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();
    ASSERT_TRUE(Tap(info + "Play"));
    CoinRotate* coin = UI_Control::instance->uiServeReady->coinRotate;
    ASSERT_TRUE(Tap(root + "ServeReady/Toss"));
    test::RunSeconds(0.3);
    ASSERT_TRUE(Tap(root + "ServeReady/Back"));
    EXPECT_FALSE(coin->isRotation);
    EXPECT_EQ(coin->transform().localPosition, coin->conPosition);
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);
    EXPECT_TRUE(Shown(info + "Play"));
    ASSERT_TRUE(Tap(info + "Play"));
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 0);  // the pre-match screen keeps the paid entry
}

struct LeaveCase {
    const char* name;
    glm::vec2 tap;  // pixels; the origin is "no tap" and means the back key
    bool roundScreen;
};

class LeaveTour : public WorldTour, public testing::WithParamInterface<LeaveCase> {};

// The leave-the-tour dialog: No and the back key bring the coin back; Yes
// ends the run and returns to the round screen.
TEST_P(LeaveTour, AnswersOfTheDialog) {
    const LeaveCase& c = GetParam();
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();
    ASSERT_TRUE(Tap(info + "Play"));
    ASSERT_TRUE(Tap(root + "ServeReady/Leave"));
    EXPECT_TRUE(Shown(root + "CancelWorldTour"));
    EXPECT_FALSE(Shown(root + "ServeReady/CoinStage/Coin"));
    if (c.tap == glm::vec2(0.f)) {
        eng::Input::FeedKeyTap(eng::KeyCode::Escape);
        test::RunFrames(2);
    } else {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, c.tap);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, c.tap);
        test::RunFrames(2);
    }
    EXPECT_FALSE(Shown(root + "CancelWorldTour"));
    EXPECT_EQ(Shown(info + "Play"), c.roundScreen);
    EXPECT_EQ(Shown(root + "ServeReady/CoinStage/Coin"), !c.roundScreen);
}

// A touch the system takes away (a gesture over the screen) clicks no button:
// neither the dialog's legacy Yes nor the pre-match screen's Leave.
TEST_F(WorldTour, ACancelledTouchIsNeverAClick) {
    GameData::savePlayerSumCoin(300000);
    OpenList();
    Enter();
    ASSERT_TRUE(Tap(info + "Play"));
    const auto cancelAt = [](glm::vec2 at) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, at);
        test::RunFrames(1);
        eng::Input::FeedPointerCancel(eng::Input::kMousePointer);
        test::RunFrames(2);
    };
    ASSERT_TRUE(Tap(root + "ServeReady/Leave"));
    const int points = TotalPoints();
    cancelAt({320.f, 201.6f});  // over Yes
    EXPECT_EQ(TotalPoints(), points);
    ASSERT_TRUE(Shown(root + "CancelWorldTour"));
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(2);
    ASSERT_FALSE(Shown(root + "CancelWorldTour"));

    eng::GameObject* leave = eng::World::Instance().Find(root + "ServeReady/Leave");
    ASSERT_NE(leave, nullptr);
    const eng::Rect r = leave->GetComponent<eng::UiGraphic>()->ScreenRect();
    cancelAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    EXPECT_FALSE(Shown(root + "CancelWorldTour"));
    EXPECT_TRUE(Shown(root + "ServeReady/Toss"));
}

struct LeaveRoundCase {
    const char* name;
    int round;     // the 1000 event's round counter when the player leaves
    int credited;  // the points of the rest of the draw
};

class LeaveTourAtRound : public WorldTour, public testing::WithParamInterface<LeaveRoundCase> {
protected:
    static constexpr glm::vec2 kYes{320.f, 201.6f};
    static constexpr glm::vec2 kNo{480.f, 201.6f};

    static void Press(glm::vec2 at) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, at);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, at);
        test::RunFrames(2);
    }
    // Pays the first tournament's fee and reaches the round under test: a
    // later round comes back from a won match as the menus do.
    void EnterAndReach(int round) {
        OpenList();
        Enter();
        ASSERT_TRUE(Tap(info + "Play"));
        if (round == 1) return;
        GameRule::WT1000CurrentMatch = round;
        UI_Loading::SaveCurrentMatchInfo();
        UI_Control::loadMainFirstUI = UI_Control::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH;
        OpenMenu();
        test::RunFrames(2);
        ASSERT_TRUE(Tap(info + "Play"));
    }
};

// Yes credits the rest of the draw once and ends the run: the round screen
// offers a new entry, which pays its fee and its entry points again.
TEST_P(LeaveTourAtRound, YesEndsTheRunAndANewEntryPays) {
    const LeaveRoundCase& c = GetParam();
    const int fee = GameRule::WorldTourBuyIn[0];
    GameData::savePlayerSumCoin(3 * fee);
    EnterAndReach(c.round);
    ASSERT_TRUE(Shown(root + "ServeReady/Leave"));
    const int points = TotalPoints();
    ASSERT_TRUE(Tap(root + "ServeReady/Leave"));
    Press(kYes);
    EXPECT_EQ(TotalPoints(), points + c.credited);
    EXPECT_EQ(GameData::readWorldTourSaveState(0), -1);
    EXPECT_EQ(GameRule::WT1000CurrentMatch, 1);
    EXPECT_EQ(Text(info + "CostCoinName"), "Entry fee：");
    EXPECT_EQ(Text(info + "CostCoin"), GameRule::GetCoinString(fee));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 2 * fee);

    // Nothing more to credit until a new entry: the round screen's Back and
    // the list's Next lead to the same offer.
    ASSERT_TRUE(Tap(info + "Back"));
    test::RunSeconds(2.5);
    Enter();
    EXPECT_EQ(TotalPoints(), points + c.credited);
    EXPECT_EQ(Text(info + "CostCoinName"), "Entry fee：");

    ASSERT_TRUE(Tap(info + "Play"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), fee);
    EXPECT_EQ(TotalPoints(), points + c.credited + 16 * 90);
    EXPECT_TRUE(Shown(root + "ServeReady/Toss"));
}

// 1000 series: at the first round 8 go on (1000, 600, 360, 360, 4 x 180, less
// the 90 each holds); at a quarter-final 4 (1000, 600, 360, 360, less 180).
INSTANTIATE_TEST_SUITE_P(Rounds, LeaveTourAtRound,
                         testing::Values(LeaveRoundCase{"FirstRound", 1, 910 + 510 + 270 + 270 + 4 * 90},
                                         LeaveRoundCase{"QuarterFinal", 2, 820 + 420 + 180 + 180}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Answers, LeaveTour,
                         testing::Values(LeaveCase{"No", {480.f, 201.6f}, false},
                                         LeaveCase{"BackKey", {0.f, 0.f}, false},
                                         LeaveCase{"Yes", {320.f, 201.6f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HostileSave {
    const char* name;
    int coins, ownPoints;  // as found in the file
    bool enters;
    int coinsAfter, ownPointsAfter;
};
void PrintTo(const HostileSave& c, std::ostream* os) { *os << c.name; }

class HostileSavedValues : public WorldTour, public testing::WithParamInterface<HostileSave> {};

// Entering tournament 0 (fee 250,000, 90 points to every entrant) with values
// an edited save file may hold: no balance can pay what it does not have and
// no sum wraps.
TEST_P(HostileSavedValues, EnteringNeverWraps) {
    const HostileSave& c = GetParam();
    eng::Prefs::Store().SetInt("player_sum_coining", c.coins);
    eng::Prefs::Store().SetInt("player_sum_scores" + std::to_string(kPlayer), c.ownPoints);
    OpenList();
    Enter();
    ASSERT_TRUE(Tap(info + "Play"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), c.coinsAfter);
    EXPECT_EQ(GameData::readAICurrentScores()[kPlayer], c.ownPointsAfter);
    EXPECT_EQ(Shown(root + "ServeReady/Toss"), c.enters);
    EXPECT_EQ(Shown(info + "Play"), !c.enters);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, HostileSavedValues,
    testing::Values(HostileSave{"MostNegativeBalance", INT_MIN, 0, false, INT_MIN, 0},
                    HostileSave{"NegativeBalance", -1, 0, false, -1, 0},
                    HostileSave{"LargestBalance", INT_MAX, 0, true, INT_MAX - 250000, 90},
                    HostileSave{"PointsAtTheLimit", 300000, INT_MAX, true, 50000, INT_MAX},
                    HostileSave{"PointsJustBelowTheLimit", 300000, INT_MAX - 10, true, 50000, INT_MAX},
                    HostileSave{"MostNegativePoints", 300000, INT_MIN, true, 50000, INT_MIN + 90}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
