/*
 * Runs the panel shown between games: it names what was just won or lost, then resumes the match,
 * saves it and leaves for the World Tour menu, or opens the withdraw dialog. The overlay around it
 * is hidden together with the panel on the first two ways out.
 */
#include "game/presentation/SingleGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Control.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/TourSaveCost.h"
#include "game/presentation/TheSamePart.h"
#include "game/presentation/TourMatchSnapshot.h"
#include "game/presentation/Withdraw.h"

namespace game {

namespace {

// What the point just played ended: a game or a set, won or lost.
const char* Title() {
    // fail_Player holds the side that lost, so the opponent there means a win for the player.
    const bool won = GameRule::fail_Player == GameRule::AI_PLAYER;
    // A set has just ended when both sides are back at the games a set starts from.
    const int start = GameRule::SetStartGames();
    // With a start of 4, a count of 4:4 means a set has ended, while 5:4 means a game.
    const bool setOver = GameInning::PlayerWinSmallInningNum == start && GameInning::AIPlayerWinSmallInningNum == start;
    if (setOver) return won ? "Set won" : "Set lost";
    return won ? "Game won" : "Game lost";
}

}  // namespace

void SingleGameOver::Show() {
    gameObject().SetActiveRecursively(true);
    if (title) title->text = Title();
    voice.Sync();
    // The save button's visibility is settled before Arrange closes the column up around the
    // visible buttons.
    TourSaveCost::ShowButtonForMode(objectSaveAndQuit);
    buttons.Arrange();
    eng::Resources::UnloadUnusedAssets();
}

void SingleGameOver::Hide() { gameObject().SetActiveRecursively(false); }

void SingleGameOver::OnClick_Continue() {
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    GameState::SetGameState(GameState::GAME_BEGIN_SERVE);
    if (score) score->Hide();
    Hide();
    if (uiGameOver) uiGameOver->Hide();
}

void SingleGameOver::OnClick_SaveAndQuit() {
    // When Pay returns false nothing is saved and the panel stays open.
    if (TourSaveCost::Pay()) SaveAndQuitWorldTour();
}

void SingleGameOver::SaveAndQuitWorldTour() {
    // Save state 1 is stored and the opponent is kept; the snapshot reads the running match, so it
    // is written before leaving.
    TourMatchSnapshot::Write(1, false);
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    Hide();
    if (uiGameOver) uiGameOver->Hide();
    MatchExit::ToMenu(UI_Control::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH);
}

void SingleGameOver::OnClick_WithDraw() {
    if (uiWithdraw) uiWithdraw->Show(Withdraw::SINGLE_GAME_OVER);
}

}  // namespace game
