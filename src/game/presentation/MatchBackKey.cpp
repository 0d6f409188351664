#include "game/presentation/MatchBackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/MatchHooks.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/Playing_UI.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/Withdraw.h"
#include "game/services/QuitGameNormal.h"

namespace game {

void MatchBackKey::Update() {
    if (GameRule::currentGameMode == GameRule::TRANNING) return;
    // An open quit dialog takes the key; nothing opens over it.
    if (QuitGameNormal* quit = QuitGameNormal::Instance(); quit && quit->isShowing()) return;
    Withdraw* dialog = GameOver_UI::instance ? GameOver_UI::instance->uiWithdraw : nullptr;
    if (dialog && dialog->gameObject().activeInHierarchy()) {
        if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) dialog->OnClick_No();
        return;
    }
    if (Playing_UI::PlayRuns() && eng::Input::GetKeyDown(eng::KeyCode::Escape)) OpenRetire();
}

void MatchBackKey::OpenRetire() {
    UI_Playing_Controller* root = UI_Playing_Controller::instance;
    if (!root) return;
    GameState::SetGameState(GameState::GAME_PAUSE);
    // The overlay opens with no panel of its own; the mode the point's end
    // chose is kept for when play goes on.
    const int mode = GameOver_UI::currentGameOverMode;
    GameOver_UI::currentGameOverMode = GameOver_UI::NULL_MODE;
    root->ShowGameOver();  // builds the overlay when needed and stops time
    GameOver_UI::currentGameOverMode = mode;
    if (GameOver_UI::instance) GameOver_UI::instance->JustShowWithDraw(Withdraw::GAME_ESCAPE);
    MatchHooks::Call(MatchHooks::Get().stopAllSounds);
}

}  // namespace game
