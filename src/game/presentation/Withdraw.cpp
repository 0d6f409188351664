/*
 * Runs the dialog for giving up a match: Show records who opened it, Yes settles the match and
 * moves on to a closing panel, and No hides the dialog and returns to the recorded opener. The
 * current game mode decides what Yes does, and outside a tournament or quick match it changes
 * nothing. The opener is held in a static, so the latest Show decides where Back leads.
 */
#include "game/presentation/Withdraw.h"

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/MatchEvents.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Control.h"
#include "game/presentation/AllGameOver.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/GamePause.h"
#include "game/presentation/QuickPlayGameOver.h"
#include "game/presentation/SingleGameOver.h"
#include "game/presentation/TournamentPrize.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/UI_Playing_Creator.h"

namespace game {

int Withdraw::withdraw_call = Withdraw::GAME_PAUSE;

namespace {

bool InTournament() {
    return GameRule::currentGameMode == GameRule::WT_1000 || GameRule::currentGameMode == GameRule::GRAND_SLIM;
}

void Activate(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void Withdraw::Show(int currentWithdrawCall) {
    withdraw_call = currentWithdrawCall;
    gameObject().SetActiveRecursively(true);
    eng::EventLog::Emit("dialog").Str("name", "retire").Bool("shown", true).Int("call", currentWithdrawCall);
    // The recursive activation above brings all the texts back, so it has to come first; then text
    // 3 is taken away in a tournament, or texts 1 and 2 in a quick match.
    if (InTournament()) {
        Activate(objectText3, false);
    } else if (GameRule::currentGameMode == GameRule::QUICK_PLAYER) {
        Activate(objectText1, false);
        Activate(objectText2, false);
    }
}

void Withdraw::OnClick_Yes() {
    // A training match is not given up: the dialog stays and nothing ends.
    if (InTournament() || GameRule::currentGameMode == GameRule::QUICK_PLAYER) MatchEvents::Retired();
    // Scores and prize are settled here, before the call below brings up the closing panel.
    if (InTournament()) {
        GameRule::CalculateLeftScores();
        TournamentPrize::Pay(TournamentPrize::OfRoundReached());
    }
    CallGamePauseWithdraw();
}

void Withdraw::CallGamePauseWithdraw() {
    if (InTournament()) {
        Hide();
        if (uiGamePause) uiGamePause->Hide();
        if (uiSingleGameOver) uiSingleGameOver->Hide();
        if (uiAllGameOver) uiAllGameOver->Show();
    } else if (GameRule::currentGameMode == GameRule::QUICK_PLAYER) {
        UI_Control::loadMainFirstUI = UI_Control::FIRST_UI_QUICK_PLAY;
        Hide();
        if (uiGamePause) uiGamePause->Hide();
        if (uiSingleGameOver) uiSingleGameOver->Hide();
        if (UI_Playing_Controller::instance && UI_Playing_Controller::instance->uiPlaying)
            UI_Playing_Controller::instance->uiPlaying->Hide();
        eng::Time::SetTimeScale(0.f);
        // Giving up is a loss, so the opponent is made the winner before the result panel is
        // shown.
        GameRule::lastWinner = GameRule::AI_PLAYER;
        if (uiQuickPlayOver) uiQuickPlayOver->Show();
    }
}

void Withdraw::OnClick_No() {
    Hide();
    Back();
}

void Withdraw::Back() {
    switch (withdraw_call) {
        case SINGLE_GAME_OVER:
            if (uiSingleGameOver) uiSingleGameOver->Show();
            break;
        case GAME_PAUSE:
            if (uiGamePause) uiGamePause->Show();
            break;
        // This opener has no panel to show again; the overlay is closed and the match's time scale
        // and last state are put back instead.
        case GAME_ESCAPE:
            if (uiGameOver) uiGameOver->Hide();
            eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
            GameState::SetGameState(GameState::lastGameState);
            break;
        default: break;
    }
}

void Withdraw::Hide() {
    // The active flag must be read before the object is switched off; it keeps a Hide on a closed
    // dialog from logging a second closing.
    if (gameObject().activeSelf()) eng::EventLog::Emit("dialog").Str("name", "retire").Bool("shown", false);
    gameObject().SetActiveRecursively(false);
}

void Withdraw::ResetStatics() { withdraw_call = GAME_PAUSE; }

static const bool kRegistered = eng::RegisterStaticReset(&Withdraw::ResetStatics);

}  // namespace game
