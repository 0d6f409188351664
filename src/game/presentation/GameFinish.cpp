/*
 * Runs the match-end panel: Show settles the result, offers one of two buttons and zeroes the
 * statistics, and either button leads to OnClick_Next_Match, which goes to the menu or opens the
 * tournament result. GameRule::shouldShowGameOver picks the button in Show and the destination on
 * the press, so it has to keep its value in between.
 */
#include "game/presentation/GameFinish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Control.h"
#include "game/presentation/AllGameOver.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/TourMatchSnapshot.h"
#include "game/presentation/MatchResult.h"
#include "game/presentation/WinnerPicture.h"

namespace game {
namespace {

bool InTournament() {
    return GameRule::currentGameMode == GameRule::WT_1000 || GameRule::currentGameMode == GameRule::GRAND_SLIM;
}

}  // namespace

void GameFinish::Show() {
    WinnerPicture::Show(guiWhoWin, GameRule::lastWinner);
    MatchResult::Keep();  // done as the match ended; the panel only shows it
    // The recursive call switches on both buttons, so the choice between them has to come after
    // it.
    gameObject().SetActiveRecursively(true);
    const bool runEnded = GameRule::shouldShowGameOver;
    if (objectMatchResults) objectMatchResults->SetActive(runEnded);
    if (objectNextRound) objectNextRound->SetActive(!runEnded);
    // Last on purpose: GameOver_UI::ShowGameFinsh opens the statistics block before this panel,
    // while the counters still hold the match.
    clear();
}

void GameFinish::OnClick_Next_Match() {
    // GameOver_UI::Show set the scale to 0, and Hide below does not restore it.
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    if (InTournament()) {
        if (GameRule::shouldShowGameOver) {
            if (uiAllGameOver) uiAllGameOver->Show();
        } else {
            MatchExit::ToMenu(UI_Control::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH);
        }
    } else if (GameRule::currentGameMode == GameRule::QUICK_PLAYER) {
        MatchExit::ToMenu(UI_Control::FIRST_UI_QUICK_PLAY);
    }
    // The tournament result is a sibling of this panel, so it stays open.
    Hide();
}

void GameFinish::Hide() {
    if (uiGameOver) {
        if (uiGameOver->theSamePart) uiGameOver->theSamePart->SetActiveRecursively(false);
        if (uiGameOver->backGroundFuzzy) uiGameOver->backGroundFuzzy->SetActive(false);
    }
    gameObject().SetActiveRecursively(false);
}

void GameFinish::clear() {
    using G = GameInning;
    G::currentSetsNumber = 0;
    G::SetsStatistic_player.fill(0);
    G::SetsStatistic_AI.fill(0);
    G::firstServeSum_player = G::firstServeSum_AI = 0;
    G::firstServeSuccess_player = G::firstServeSuccess_AI = 0;
    G::serveFastest_player = G::serveFastest_AI = 0.f;
    G::aces_player = G::aces_AI = 0;
    G::winners_player = G::winners_AI = 0;
    G::BreakPointsSum_player = G::BreakPointsSum_AI = 0;
    G::BreakPointsSuccess_player = G::BreakPointsSuccess_AI = 0;
    G::TotalPointWon_player = G::TotalPointWon_AI = 0;
}

void GameFinish::SaveWorldTour() { TourMatchSnapshot::Write(1, false); }

}  // namespace game
