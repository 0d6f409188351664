#include "game/presentation/SingleGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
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

void SingleGameOver::Show() {
    gameObject().SetActiveRecursively(true);
    voice.Sync();
    TourSaveCost::ShowButtonForMode(objectSaveAndQuit);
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
    if (TourSaveCost::Pay()) SaveAndQuitWorldTour();
}

void SingleGameOver::SaveAndQuitWorldTour() {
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
