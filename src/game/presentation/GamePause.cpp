/*
 * Runs the pause panel: a tournament match is saved as soon as the panel opens, and the pause ends
 * in play, in the menu or in the retire dialog. Hide passes on to GameOver_UI::Hide, which
 * restores the time scale and the HUD.
 */
#include "game/presentation/GamePause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

void GamePause::Show() {
    gameObject().SetActiveRecursively(true);
    if (showScores) showScores->Show();
    voice.Sync();
    TourSaveCost::ShowButtonForMode(objectSaveAndQuit);
    // Arrange reads which faces are active, so it follows the calls that set up the sound switch
    // and the save button.
    buttons.Arrange();
    const int mode = GameRule::currentGameMode;
    if (mode == GameRule::WT_1000 || mode == GameRule::GRAND_SLIM) SaveWorldTour();
}

void GamePause::Hide() {
    if (showScores) showScores->Hide();
    gameObject().SetActiveRecursively(false);
    if (over) over->Hide();
}

void GamePause::OnClick_Continue() {
    Hide();
    GameState::SetGameState(GameState::lastGameState);
}

void GamePause::SaveAndQuit() {
    // When Pay returns false, the panel stays open and the match is not left.
    if (TourSaveCost::Pay()) SaveAndQuitWorldTour();
}

void GamePause::SaveWorldTour() { TourMatchSnapshot::Write(1, false); }

void GamePause::SaveAndQuitWorldTour() {
    TourMatchSnapshot::Write(1, false);
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    Hide();
    MatchExit::ToMenu(UI_Control::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH);
}

void GamePause::OnClick_WithDraw() {
    if (uiWithdraw) uiWithdraw->Show(Withdraw::GAME_PAUSE);
}

}  // namespace game
