/*
 * Opens the overlay that covers the match when play stops and checks which panel appears, what it
 * shows and what its buttons do. A test first sets the static match state and the saved data,
 * because the overlay reads them while opening. It then calls Open or the HUD's pause handler, and
 * presses buttons by calling their click handlers directly. Results are read back from the
 * screens, the time scale, the game state, the stored data and the scripted host. Two plain tests
 * call static helpers without building any screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "OverlayFixture.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptedHost.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/menus/UI_Control.h"
#include "game/presentation/AllGameOver.h"
#include "game/presentation/GameFinish.h"
#include "game/presentation/GamePause.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/QuickPlayGameOver.h"
#include "game/presentation/SingleGameOver.h"
#include "game/presentation/TheSamePart.h"
#include "game/presentation/TournamentPrize.h"
#include "game/presentation/Withdraw.h"

namespace game {
namespace {

class Overlay : public test::OverlayFixture {
protected:
    // The scripted host goes in before the base SetUp, so it is already in place when the screens
    // are built and run their first frame. Ownership moves to Host::Set; the raw pointer is taken
    // before the move and kept only to query the recorded calls. An interstitial is marked as
    // loaded so that the modes with an ad have one to show.
    void SetUp() override {
        auto scripted = std::make_unique<eng::ScriptedHost>();
        host = scripted.get();
        host->interstitialLoaded = true;
        eng::Host::Set(std::move(scripted));
        OverlayFixture::SetUp();
    }
    // Reads the image's own enabled flag, which says nothing about whether the object or its
    // parents are active. The object must carry a UiImage, since the result of GetComponent is
    // dereferenced unchecked.
    static bool ImageOn(eng::GameObject* o) { return o->GetComponent<eng::UiImage>()->enabled(); }

    eng::ScriptedHost* host = nullptr;
};

struct ModeCase {
    const char* name;
    int overlayMode;
    int gameMode;
    bool ad;
    const char* panel;  // the object that opens
};
// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter, because Overlay already brings in testing::Test
// through its base classes; TestWithParam would bring it in a second time.
class OverlayMode : public Overlay, public testing::WithParamInterface<ModeCase> {};

TEST_P(OverlayMode, StopsTimeAndOpensThePanelOfTheMode) {
    const ModeCase& c = GetParam();
    // Must be set before Open: the same overlay mode GAME_OVER leads to GameFinish in a tournament
    // and to QuickPlayGameOver in a quick match.
    GameRule::currentGameMode = c.gameMode;
    // Starts from a running clock, so the zero expected below can only come from opening the
    // overlay.
    eng::Time::SetTimeScale(1.2f);
    GameOver_UI& over = Open(c.overlayMode);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(host->WasCalled("ShowInterstitial"), c.ad);
    EXPECT_FALSE(HudShown());
    const char* panels[] = {"SingleGameOver", "GamePause", "GameFinish", "AllGameOver", "QuickPlayGameOver"};
    // Goes through all five panels, not just the expected one, so a second panel left open fails
    // too. The closed ones must still be found by name, hence the assertion before the pointer is
    // used.
    for (const char* panel : panels) {
        eng::GameObject* o = over.gameObject().FindChild(panel);
        ASSERT_NE(o, nullptr);
        // The std::string makes this a comparison of contents; two const char* would compare
        // addresses.
        EXPECT_EQ(o->activeInHierarchy(), std::string(panel) == c.panel) << panel;
    }
    EXPECT_TRUE(over.backGroundFuzzy->activeInHierarchy());
}

// The trailing lambda turns each case's name into the test's suffix, giving for example
// Modes/OverlayMode.StopsTimeAndOpensThePanelOfTheMode/Pause. GoogleTest accepts only letters,
// digits and underscores there, and the names must be unique within the suite. Pause is the one
// case that expects no ad.
INSTANTIATE_TEST_SUITE_P(
    Modes, OverlayMode,
    testing::Values(ModeCase{"GameOverInQuickMatch", GameOver_UI::SINGLE_GAME_OVER, GameRule::QUICK_PLAYER, true, "SingleGameOver"},
                    ModeCase{"MatchOverInTournament", GameOver_UI::GAME_OVER, GameRule::WT_1000, true, "GameFinish"},
                    ModeCase{"MatchOverInQuickMatch", GameOver_UI::GAME_OVER, GameRule::QUICK_PLAYER, true, "QuickPlayGameOver"},
                    ModeCase{"Pause", GameOver_UI::GAME_PAUSE, GameRule::GRAND_SLIM, false, "GamePause"},
                    ModeCase{"TournamentOver", GameOver_UI::ALL_GAME_OVER, GameRule::GRAND_SLIM, true, "AllGameOver"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pause and set-over panels close up around the buttons the mode shows:
// evenly spaced from the top, the panel ending just below the last, its top
// where it always is.
struct ButtonPanelCase {
    const char* name;
    int overlayMode;
    int gameMode;
    const char* panel;
    std::vector<const char*> shown;  // top down
};
void PrintTo(const ButtonPanelCase& c, std::ostream* os) { *os << c.name; }

class ButtonPanel : public Overlay, public testing::WithParamInterface<ButtonPanelCase> {};

// Works from the rectangles on screen: the visible buttons are collected, sorted from the top down
// and compared with the expected names, and then the gaps and the panel's own edges are measured.
TEST_P(ButtonPanel, ClosesUpAroundTheButtonsShown) {
    const ButtonPanelCase& c = GetParam();
    GameRule::currentGameMode = c.gameMode;
    GameOver_UI& over = Open(c.overlayMode);
    eng::GameObject* panel = over.gameObject().FindChild(c.panel);
    ASSERT_TRUE(Shown(panel));
    const auto rectOf = [](eng::GameObject* o) { return o->GetComponent<eng::UiImage>()->ScreenRect(); };
    std::vector<eng::Rect> rows;
    // Only active children with a UiButton count as rows, so hidden buttons and plain decoration
    // do not disturb the spacing.
    for (eng::GameObject* child : panel->children())
        if (Shown(child) && child->GetComponent<eng::UiButton>()) rows.push_back(rectOf(child));
    // Screen y grows upwards, with y the bottom edge of a rectangle and yMax its top, so
    // descending y puts the top button first.
    std::sort(rows.begin(), rows.end(), [](const eng::Rect& a, const eng::Rect& b) { return a.y > b.y; });
    // Stops the test on a mismatch, which keeps c.shown[i] in range below and, as each case lists
    // buttons, rows.back() valid.
    ASSERT_EQ(rows.size(), c.shown.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        eng::GameObject* expected = panel->FindChild(c.shown[i]);
        ASSERT_TRUE(Shown(expected)) << c.shown[i];
        // The i-th expected button must sit at the height of the i-th row, which checks the order
        // as well as the presence.
        EXPECT_FLOAT_EQ(rectOf(expected).y, rows[i].y) << c.shown[i];
        if (i > 0) {
            // The gap runs from the bottom of the row above to the top of this one.
            EXPECT_NEAR(rows[i - 1].y - rows[i].yMax(), 10.f, 0.5f) << "the gap above " << c.shown[i];
        }
    }
    const eng::Rect frame = rectOf(panel);
    // On the 480 high screen this leaves 60 above the panel, whether three or four buttons are
    // shown. Only the lower edge may move with the number of rows.
    EXPECT_NEAR(frame.yMax(), 420.f, 0.5f) << "the panel's top edge";
    EXPECT_NEAR(rows.back().y - frame.y, 20.f, 0.5f) << "the panel's edge below the last button";
}

// Each panel appears once without SaveAndQuit and once with it, so both the three-button and the
// four-button layout are measured.
INSTANTIATE_TEST_SUITE_P(
    Panels, ButtonPanel,
    testing::Values(
        ButtonPanelCase{"PauseInQuickMatch", GameOver_UI::GAME_PAUSE, GameRule::QUICK_PLAYER, "GamePause",
                        {"Continue", "Withdraw", "VoiceOn"}},
        ButtonPanelCase{"PauseInTournament", GameOver_UI::GAME_PAUSE, GameRule::WT_1000, "GamePause",
                        {"Continue", "SaveAndQuit", "Withdraw", "VoiceOn"}},
        ButtonPanelCase{"SetOverInQuickMatch", GameOver_UI::SINGLE_GAME_OVER, GameRule::QUICK_PLAYER, "SingleGameOver",
                        {"Continue", "Withdraw", "VoiceOn"}},
        ButtonPanelCase{"SetOverInTournament", GameOver_UI::SINGLE_GAME_OVER, GameRule::GRAND_SLIM, "SingleGameOver",
                        {"Continue", "SaveAndQuit", "Withdraw", "VoiceOn"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Overlay, ContinueAfterAGameResumesPlay) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameOver_UI& over = Open(GameOver_UI::SINGLE_GAME_OVER);
    EXPECT_FALSE(Shown(over.uiSingleGameOver->objectSaveAndQuit));
    over.uiSingleGameOver->OnClick_Continue();
    // The scale returns to GlobalDefine::timeScaleSpeed, which the fixture sets to 1.2, and not to
    // 1.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.2f);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_BEGIN_SERVE);
    EXPECT_FALSE(Shown(over.uiSingleGameOver));
    EXPECT_FALSE(Shown(over.uiSamePart));
    EXPECT_FALSE(over.backGroundFuzzy->activeSelf());
    EXPECT_TRUE(HudShown());
}

TEST_F(Overlay, SoundSwitchStoresTheSetting) {
    // Stored before opening, because the switch takes its first picture from the saved setting.
    GameData::saveSound(1);
    GameOver_UI& over = Open(GameOver_UI::SINGLE_GAME_OVER);
    VoiceSwitch& voice = over.uiSingleGameOver->voice;
    EXPECT_TRUE(voice.objectVoiceOn->activeSelf());
    EXPECT_FALSE(voice.objectVoiceOff->activeSelf());
    over.uiSingleGameOver->OnClick_Voice();
    EXPECT_FALSE(GameData::readSound());
    EXPECT_TRUE(voice.objectVoiceOff->activeSelf());
    EXPECT_FALSE(voice.objectVoiceOn->activeSelf());
    // The second click has to bring the setting back, which shows that the handler toggles and
    // does not merely switch off.
    over.uiSingleGameOver->OnClick_Voice();
    EXPECT_TRUE(GameData::readSound());
}

// A situation after a point: who lost it and the game counts that follow. The title has to be
// worked out from these, as nothing states directly that a set has ended.
struct TitleCase {
    const char* name;
    int mode;
    bool startAtFourAll;
    int loser;  // of the point just played
    int playerGames, aiGames;
    const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class SetOverTitle : public Overlay, public testing::WithParamInterface<TitleCase> {};

// The panel between games says what the point just played ended.
TEST_P(SetOverTitle, NamesTheGameOrSetJustPlayed) {
    const TitleCase& c = GetParam();
    GameRule::currentGameMode = c.mode;
    // 1 selects sets that begin at 4-4, -1 sets that begin at 0-0. The title depends on it,
    // because counts equal to the starting score mean that a new set has just begun.
    GameData::saveNumberOfGames(c.startAtFourAll ? 1 : -1);
    GameRule::fail_Player = c.loser;
    GameInning::PlayerWinSmallInningNum = c.playerGames;
    GameInning::AIPlayerWinSmallInningNum = c.aiGames;
    GameOver_UI& over = Open(GameOver_UI::SINGLE_GAME_OVER);
    ASSERT_NE(over.uiSingleGameOver->title, nullptr);
    EXPECT_EQ(over.uiSingleGameOver->title->text, c.title);
}

// 0-0 in a normal set means the last point ended the set, hence "Set won" when the opponent lost
// it. With a start at four all, 4-4 plays that part and gives "Set lost", while 5-4 is only a game
// won.
INSTANTIATE_TEST_SUITE_P(
    Situations, SetOverTitle,
    testing::Values(TitleCase{"GameWon", GameRule::QUICK_PLAYER, false, GameRule::AI_PLAYER, 1, 0, "Game won"},
                    TitleCase{"GameLost", GameRule::WT_1000, false, GameRule::PLAYER, 2, 3, "Game lost"},
                    TitleCase{"SetWon", GameRule::WT_1000, false, GameRule::AI_PLAYER, 0, 0, "Set won"},
                    TitleCase{"SetLostFromFourAll", GameRule::GRAND_SLIM, true, GameRule::PLAYER, 4, 4, "Set lost"},
                    TitleCase{"GameWonFromFourAll", GameRule::GRAND_SLIM, true, GameRule::AI_PLAYER, 5, 4, "Game won"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SaveCase {
    const char* name;
    int coins;
    bool saved;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveAndQuitCost : public Overlay, public testing::WithParamInterface<SaveCase> {};

// Checks both outcomes of the click. With 3000 coins the price is just met: the balance drops to
// 0, the match is saved and time runs again. With 2999 nothing is taken, the slot still reads -1,
// the coin screen is asked for once and time stays stopped.
TEST_P(SaveAndQuitCost, CostsThreeThousandCoins) {
    const SaveCase& c = GetParam();
    GameRule::currentGameMode = GameRule::WT_1000;
    GameData::saveWorldTourMode(4);
    GameData::savePlayerSumCoin(c.coins);
    int coinScreens = 0;
    // Takes the place of the coin screen and counts the requests. The count is raised before the
    // comparison, so the link reports true on every call.
    PresentationLinks::Get().showBuyCoin = [&] { return ++coinScreens > 0; };
    GameOver_UI& over = Open(GameOver_UI::SINGLE_GAME_OVER);
    EXPECT_TRUE(Shown(over.uiSingleGameOver->objectSaveAndQuit));
    over.uiSingleGameOver->OnClick_SaveAndQuit();
    EXPECT_EQ(GameData::readPlayerSumCoin(), c.saved ? c.coins - 3000 : c.coins);
    EXPECT_EQ(GameData::readWorldTourSaveState(4), c.saved ? 1 : -1);
    EXPECT_EQ(coinScreens, c.saved ? 0 : 1);
    EXPECT_EQ(UI_Control::loadMainFirstUI,
              c.saved ? UI_Control::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH : UI_Control::FIRST_UI_MAIN_MENU);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.saved ? 1.2f : 0.f);
}

INSTANTIATE_TEST_SUITE_P(Coins, SaveAndQuitCost,
                         testing::Values(SaveCase{"Exactly", 3000, true}, SaveCase{"OneShort", 2999, false},
                                         SaveCase{"Plenty", 50000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enters through the HUD's pause button instead of Open, so the state change and the saving that
// go with a pause are covered as well.
TEST_F(Overlay, PausingATournamentMatchKeepsItAndContinueResumes) {
    GameRule::currentGameMode = GameRule::GRAND_SLIM;
    GameData::saveWorldTourMode(2);
    GameInning::player_scores = 2;
    // The state before the pause matters: Continue has to return to GAME_RUNNING here, whereas
    // after a finished game it goes to GAME_BEGIN_SERVE.
    GameState::SetGameState(GameState::GAME_RUNNING);
    Playing_UI::uiPlayingInstance->OnClick_Pause();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    GameOver_UI& over = *GameOver_UI::instance;
    EXPECT_TRUE(Shown(over.uiGamePause));
    EXPECT_TRUE(Shown(over.uiSamePart));
    // 1 marks slot 2 as holding a match to resume. The raw score 2 is stored, not its caption 30,
    // and continuing play leaves the mark in place.
    EXPECT_EQ(GameData::readWorldTourSaveState(2), 1);
    EXPECT_EQ(GameData::readWorldTourSaveScoresPlayer(2), 2);
    over.uiGamePause->OnClick_Continue();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.2f);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(GameData::readWorldTourSaveState(2), 1);
}

TEST_F(Overlay, StatisticsBlock) {
    GameRule::currentGameMode = GameRule::WT_1000;
    // A zero-based index, so two columns are filled and the other three show dashes. The current
    // game counts, 2 and 1, agree with the second entries of the arrays.
    GameInning::currentSetsNumber = 1;
    GameInning::SetsStatistic_player = {6, 2, 0, 0, 0};
    GameInning::SetsStatistic_AI = {4, 1, 0, 0, 0};
    GameInning::PlayerWinSmallInningNum = 2;
    GameInning::AIPlayerWinSmallInningNum = 1;
    GameInning::firstServeSuccess_player = 7;
    GameInning::firstServeSum_player = 9;
    GameInning::serveFastest_AI = 171.26f;
    GameInning::BreakPointsSuccess_player = 1;
    GameInning::BreakPointsSum_player = 3;
    GameOver_UI& over = Open(GameOver_UI::SINGLE_GAME_OVER);
    const TheSamePart& part = *over.uiSamePart;
    EXPECT_EQ(part.guiSetsPlayer->text, "   6   2   -   -   -");
    EXPECT_EQ(part.guiSetsAI->text, "   4   1   -   -   -");
    // 7 of 9 is 77.8 percent; the fraction is dropped before formatting, which gives 77.0. The
    // opponent has no first serves counted and gets dashes instead of a division by zero.
    EXPECT_EQ(part.stats.guiFirstServe_Player->text, "77.0%");
    EXPECT_EQ(part.stats.guiFirstServe_AI->text, "--");
    EXPECT_EQ(part.stats.guiFastestServe_AI->text, "171.3km/h");
    EXPECT_EQ(part.stats.guiBreakPoint_Player->text, "1/3");
    EXPECT_FALSE(part.objectPlayerVSAI->activeSelf());
}

// The second argument is the index of the last set to show: -1 shows none, 4 shows all five, and
// anything larger is held to the five entries so the array is not read past its end.
TEST(SetColumns, NoGamePlayedYetGivesFiveDashes) {
    const int games[5] = {6, 3, 7, 1, 2};
    EXPECT_EQ(TheSamePart::SetColumn(games, -1), "   -   -   -   -   -");
    EXPECT_EQ(TheSamePart::SetColumn(games, 4), "   6   3   7   1   2");
    EXPECT_EQ(TheSamePart::SetColumn(games, 9), "   6   3   7   1   2");  // a damaged set number
}

TEST_F(Overlay, QuickMatchWonPaysByLength) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameRule::quickPlayerSetNumber = 5;
    GameRule::lastWinner = GameRule::PLAYER;
    GameData::savePlayerSumCoin(100);
    GameInning::SetsStatistic_player[0] = 3;
    GameInning::SetsStatistic_AI[0] = 1;
    GameOver_UI& over = Open(GameOver_UI::GAME_OVER);
    const QuickPlayGameOver& quick = *over.uiQuickPlayOver;
    // The prize is paid as the panel opens, with no button pressed: 100 + 10000 for a five-set
    // match.
    EXPECT_EQ(GameData::readPlayerSumCoin(), 10100);
    EXPECT_EQ(quick.earnedMoney->text, std::string("+ ").append(GameRule::GetCoinString(10000)));
    EXPECT_EQ(quick.playerVSAIscores->text, "3  :  1");
    // Entry 0 marks the player as winner and entry 1 the opponent; exactly one is lit.
    EXPECT_TRUE(ImageOn(quick.guiWhoWin[0]));
    EXPECT_FALSE(ImageOn(quick.guiWhoWin[1]));
}

TEST_F(Overlay, QuickMatchLostPaysNothingAndLeadsBack) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameRule::quickPlayerSetNumber = 1;
    GameRule::lastWinner = GameRule::AI_PLAYER;
    GameData::savePlayerSumCoin(100);
    GameOver_UI& over = Open(GameOver_UI::GAME_OVER);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 100);
    EXPECT_EQ(over.uiQuickPlayOver->earnedMoney->text, "+ 0");
    EXPECT_FALSE(ImageOn(over.uiQuickPlayOver->guiWhoWin[0]));
    over.uiQuickPlayOver->OnClick_BacktoMain();
    EXPECT_EQ(UI_Control::loadMainFirstUI, UI_Control::FIRST_UI_MAIN_MENU);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.2f);
    EXPECT_EQ(UI_Playing_Controller::instance, nullptr);  // the match is being left
}

// The prize is 2000 for each set of the match length, but only for lengths 1, 3 and 5. Another
// length gives -1, which is a marker and not an amount.
TEST(QuickMatchPrize, ByLength) {
    EXPECT_EQ(QuickPlayGameOver::WinPrize(1), 2000);
    EXPECT_EQ(QuickPlayGameOver::WinPrize(3), 6000);
    EXPECT_EQ(QuickPlayGameOver::WinPrize(5), 10000);
    EXPECT_EQ(QuickPlayGameOver::WinPrize(2), -1);
}

TEST_F(Overlay, TournamentMatchWonGoesOnToTheNextRound) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::lastWinner = GameRule::PLAYER;
    // This flag separates a run that goes on from one that has ended: false offers the next round,
    // true offers the results and pays the prize.
    GameRule::shouldShowGameOver = false;
    GameData::saveWorldTourMode(5);
    // Starts with a match marked for resuming, so the 0 read after opening proves that finishing
    // the match cleared the mark.
    GameData::saveWorldTourSaveState(5, 1);
    GameData::savePlayerSumCoin(0);
    GameInning::aces_player = 4;
    GameRule::WT1000CurrentMatch = 2;
    GameOver_UI& over = Open(GameOver_UI::GAME_OVER);
    GameFinish& finish = *over.uiGameFinish;
    // Between matches at the round now reached, not a match to resume.
    EXPECT_EQ(GameData::readWorldTourSaveState(5), 0);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(5), 2);
    EXPECT_TRUE(finish.objectNextRound->activeSelf());
    EXPECT_FALSE(finish.objectMatchResults->activeSelf());
    EXPECT_TRUE(ImageOn(finish.guiWhoWin[0]));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 0);
    EXPECT_EQ(GameInning::aces_player, 0);  // cleared for the next match
    // The block still shows the 4 aces although the counter is already 0, so the texts have to be
    // filled before the statistics are cleared.
    EXPECT_EQ(over.uiSamePart->stats.guiAces_Player->text, "4");
    finish.OnClick_Next_Match();
    EXPECT_EQ(UI_Control::loadMainFirstUI, UI_Control::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH);
}

TEST_F(Overlay, TournamentRunOverPaysThePrizeAndShowsTheResult) {
    GameRule::currentGameMode = GameRule::GRAND_SLIM;
    GameRule::GSCurrentMatch = 0;
    GameRule::lastWinner = GameRule::AI_PLAYER;
    GameRule::shouldShowGameOver = true;
    GameRule::playerBeforeMatchRanking = 25;
    GameRule::playerAfterMatchRanking = 18;
    GameData::saveWorldTourMode(2);
    GameData::savePlayerSumCoin(1000);
    GameOver_UI& over = Open(GameOver_UI::GAME_OVER);
    // Round 0 is the first round of a Grand Slam. The expected sum goes through the same rounding
    // as the payment, since the raw share need not be a whole thousand.
    const int prize = TournamentPrize::RoundToThousands(GameRule::coinGSThirtyTwoPlace);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1000 + prize);
    EXPECT_TRUE(over.uiGameFinish->objectMatchResults->activeSelf());
    // With the run over, the same handler opens the final panel on top of the stopped match
    // instead of leaving for the menu.
    over.uiGameFinish->OnClick_Next_Match();
    const AllGameOver& all = *over.uiAllGameOver;
    EXPECT_TRUE(Shown(&all));
    EXPECT_EQ(all.textYouAre->text, "You are in first round!");
    EXPECT_EQ(all.textPointsEarned->text, "+75");
    EXPECT_EQ(all.textPrizeMoney->text, std::string("+").append(GameRule::GetCoinString(prize)));
    EXPECT_EQ(all.textWorldRanking->text, "rank 25+18");
    EXPECT_FALSE(all.winArr[0]->activeSelf());
    EXPECT_TRUE(all.winArr[1]->activeSelf());
    // The tournament mode is dropped once the final panel is up.
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1000 + prize);  // shown, not paid again
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
}

}  // namespace
}  // namespace game
