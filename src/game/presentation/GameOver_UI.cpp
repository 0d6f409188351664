/*
 * Opens the overlay for the mode held in currentGameOverMode, which has to be set before Show is
 * called. Show stops time, and the mode's own method hides the HUD, dims the court and opens the
 * panels; Hide brings time and the HUD back. The controller passed to Show is kept, because hiding
 * and restoring the HUD both go through it.
 */
#include "game/presentation/GameOver_UI.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/services/VeltoSdk.h"
#include "game/presentation/AllGameOver.h"
#include "game/presentation/GameFinish.h"
#include "game/presentation/GamePause.h"
#include "game/presentation/QuickPlayGameOver.h"
#include "game/presentation/SingleGameOver.h"
#include "game/presentation/TheSamePart.h"
#include "game/presentation/TourMatchSnapshot.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/UI_Playing_Creator.h"
#include "game/presentation/Withdraw.h"

namespace game {

int GameOver_UI::currentGameOverMode = GameOver_UI::NULL_MODE;

void GameOver_UI::Show(UI_Playing_Controller* uiPlayingCtrl1) {
    uiPlayingCtrl = uiPlayingCtrl1;
    // Clears any panel still open from the last time; the root alone is then switched on, and a
    // panel appears when its own Show activates it.
    gameObject().SetActiveRecursively(false);
    gameObject().SetActive(true);
    eng::Time::SetTimeScale(0.f);
    switch (currentGameOverMode) {
        case SINGLE_GAME_OVER:
            VeltoSdk::ShowInterstitial();
            ShowSingleGameOver();
            break;
        case GAME_OVER:
            VeltoSdk::ShowInterstitial();
            // One mode serves both kinds of match end, so the game mode picks the panel.
            if (GameRule::currentGameMode == GameRule::QUICK_PLAYER)
                ShowQuickPlayOver();
            else
                ShowGameFinsh();
            break;
        case GAME_PAUSE: ShowGamePause(); break;
        case ALL_GAME_OVER:
            VeltoSdk::ShowInterstitial();
            ShowAllGameOver();
            break;
        default: break;
    }
}

void GameOver_UI::HideHudAndDim() {
    if (uiPlayingCtrl && uiPlayingCtrl->uiPlaying) uiPlayingCtrl->uiPlaying->Hide();
    if (backGroundFuzzy) backGroundFuzzy->SetActive(true);
}

void GameOver_UI::ShowSingleGameOver() {
    HideHudAndDim();
    gameObject().SetActive(true);
    if (uiSamePart) uiSamePart->Show();
    if (uiSingleGameOver) uiSingleGameOver->Show();
}

void GameOver_UI::ShowQuickPlayOver() {
    HideHudAndDim();
    gameObject().SetActive(true);
    if (uiQuickPlayOver) uiQuickPlayOver->Show();
}

void GameOver_UI::ShowGameFinsh() {
    HideHudAndDim();
    gameObject().SetActive(true);
    // Has to precede GameFinish::Show, which ends by zeroing the match statistics.
    if (uiSamePart) uiSamePart->Show();
    if (uiGameFinish) uiGameFinish->Show();
}

void GameOver_UI::ShowGamePause() {
    HideHudAndDim();
    // GamePause::Show opens the statistics block itself.
    if (uiGamePause) uiGamePause->Show();
}

void GameOver_UI::ShowAllGameOver() {
    HideHudAndDim();
    if (uiAllGameOver) uiAllGameOver->Show();
}

// Does not pass through Show, so the time scale is left alone and uiPlayingCtrl is used as it
// stands.
void GameOver_UI::JustShowWithDraw(int withDrawCall) {
    if (backGroundFuzzy) backGroundFuzzy->SetActive(true);
    if (uiWithdraw) uiWithdraw->Show(withDrawCall);
    if (uiPlayingCtrl && uiPlayingCtrl->uiPlaying) uiPlayingCtrl->uiPlaying->Hide();
}

// Closes no panel: GamePause::Hide, for one, switches its own off before calling this.
void GameOver_UI::Hide() {
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    if (backGroundFuzzy) backGroundFuzzy->SetActive(false);
    if (uiPlayingCtrl && uiPlayingCtrl->uiPlaying) uiPlayingCtrl->uiPlaying->Show(uiPlayingCtrl);
}

void GameOver_UI::ResetStatics() { currentGameOverMode = NULL_MODE; }

// The variable exists for its initialiser, which registers the reset.
static const bool kRegistered = eng::RegisterStaticReset(&GameOver_UI::ResetStatics);

void GameOver_UI::SaveWorldTour() { TourMatchSnapshot::Write(1, false); }

}  // namespace game
