/*
 * Walks through the withdraw dialog from the places that can open it: the pause menu, the panel
 * shown after a set and the running match. Accepting ends the match as a loss, pays tour prize
 * money where there is any and opens the matching result panel; declining goes back to the caller.
 * The tests prepare the static rules and the stored data first, then open the overlay and click by
 * calling the handlers. During training, accepting does nothing.
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/menus/UI_Control.h"
#include "game/presentation/AllGameOver.h"
#include "game/presentation/GamePause.h"
#include "game/presentation/QuickPlayGameOver.h"
#include "game/presentation/SingleGameOver.h"
#include "game/presentation/TheSamePart.h"
#include "game/presentation/TournamentPrize.h"
#include "game/presentation/Withdraw.h"

namespace game {
namespace {

using Retire = test::OverlayFixture;

TEST_F(Retire, FromASemiFinalPaysTheRoundAndShowsTheResult) {
    GameRule::currentGameMode = GameRule::WT_1000;
    // Match 3 is the semi-final here; prize, result text and the 360 points all follow from it.
    GameRule::WT1000CurrentMatch = 3;
    GameData::saveWorldTourMode(0);
    GameData::savePlayerSumCoin(500);
    GameOver_UI& over = Open(GameOver_UI::GAME_PAUSE);
    over.uiGamePause->OnClick_WithDraw();
    Withdraw& dialog = *over.uiWithdraw;
    EXPECT_TRUE(Shown(&dialog));
    // The first text belongs to tour matches; quick matches and training show the third.
    EXPECT_TRUE(dialog.objectText1->activeSelf());
    EXPECT_FALSE(dialog.objectText3->activeSelf());
    dialog.OnClick_Yes();
    // The coins are added to the 500 already stored, after the prize has been rounded to
    // thousands.
    EXPECT_EQ(GameData::readPlayerSumCoin(), 500 + TournamentPrize::RoundToThousands(GameRule::coinWTFourPlace));
    EXPECT_FALSE(Shown(&dialog));
    EXPECT_FALSE(Shown(over.uiGamePause));
    EXPECT_TRUE(Shown(over.uiAllGameOver));
    EXPECT_EQ(over.uiAllGameOver->textYouAre->text, "You are the semi-final!");
    EXPECT_EQ(over.uiAllGameOver->textPointsEarned->text, "+360");
    // Play stays frozen behind the result panel. Leaving through its button restores the speed, so
    // the next scene does not start at scale 0.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    // -1 means no match is left to resume for tour slot 0, the slot chosen above.
    EXPECT_EQ(GameData::readWorldTourSaveState(0), -1);
    over.uiAllGameOver->OnClick_BackToWorldTour();
    EXPECT_EQ(UI_Control::loadMainFirstUI, UI_Control::FIRST_UI_WORLD_TOUR);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
}

TEST_F(Retire, FromAQuickMatchIsALossWithoutCoins) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameRule::quickPlayerSetNumber = 5;
    // The player is put down as winner beforehand, so the AI_PLAYER seen after the click must come
    // from the withdrawal.
    GameRule::lastWinner = GameRule::PLAYER;
    GameData::savePlayerSumCoin(500);
    GameOver_UI& over = Open(GameOver_UI::SINGLE_GAME_OVER);
    over.uiSingleGameOver->OnClick_WithDraw();
    Withdraw& dialog = *over.uiWithdraw;
    EXPECT_FALSE(dialog.objectText1->activeSelf());
    EXPECT_TRUE(dialog.objectText3->activeSelf());
    dialog.OnClick_Yes();
    EXPECT_EQ(GameRule::lastWinner, GameRule::AI_PLAYER);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 500);
    EXPECT_EQ(over.uiQuickPlayOver->earnedMoney->text, "+ 0");
    EXPECT_TRUE(Shown(over.uiQuickPlayOver));
    EXPECT_FALSE(Shown(over.uiSingleGameOver));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    // The button also chooses which page the main menu opens first.
    over.uiQuickPlayOver->OnClick_Next();
    EXPECT_EQ(UI_Control::loadMainFirstUI, UI_Control::FIRST_UI_QUICK_PLAY);
}

TEST_F(Retire, DecliningReturnsToTheCaller) {
    GameRule::currentGameMode = GameRule::GRAND_SLIM;
    GameData::saveWorldTourMode(3);
    GameOver_UI& over = Open(GameOver_UI::GAME_PAUSE);
    over.uiGamePause->OnClick_WithDraw();
    // The stored state is wiped while the dialog is open, so the 1 read later can come only from
    // declining.
    GameData::saveWorldTourSaveState(3, -1);
    over.uiWithdraw->OnClick_No();
    EXPECT_FALSE(Shown(over.uiWithdraw));
    EXPECT_TRUE(Shown(over.uiGamePause));
    EXPECT_TRUE(Shown(over.uiSamePart));
    EXPECT_EQ(GameData::readWorldTourSaveState(3), 1);  // the snapshot is written again
}

TEST_F(Retire, DecliningOverTheMatchResumesPlay) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameState::SetGameState(GameState::GAME_RUNNING);
    // Running comes before paused so that the game has a state to return to; declining is expected
    // to bring GAME_RUNNING back.
    GameState::SetGameState(GameState::GAME_PAUSE);
    eng::Time::SetTimeScale(0.f);
    // No panel is open, so the overlay is reached through its instance. GAME_ESCAPE tells the
    // dialog it was called over the match and not from a panel.
    Open(GameOver_UI::NULL_MODE);
    GameOver_UI& over = *GameOver_UI::instance;
    over.JustShowWithDraw(Withdraw::GAME_ESCAPE);
    EXPECT_TRUE(Shown(over.uiWithdraw));
    EXPECT_FALSE(HudShown());
    over.uiWithdraw->OnClick_No();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    // Showing the dialog hid the HUD, so resuming has to bring it back along with the clock.
    EXPECT_TRUE(HudShown());
}

TEST_F(Retire, InTrainingNothingHappens) {
    GameRule::currentGameMode = GameRule::TRANNING;
    GameOver_UI& over = Open(GameOver_UI::GAME_PAUSE);
    over.uiGamePause->OnClick_WithDraw();
    // The dialog is still shown after the click, so accepting during the course neither ends the
    // match nor closes it.
    over.uiWithdraw->OnClick_Yes();
    EXPECT_TRUE(Shown(over.uiWithdraw));
    EXPECT_TRUE(over.uiWithdraw->objectText3->activeSelf());
}

}  // namespace
}  // namespace game
