#pragma once
#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
}

namespace game {

class AllGameOver;
class GameFinish;
class GamePause;
class QuickPlayGameOver;
class SingleGameOver;
class TheSamePart;
class UI_Playing_Controller;
class Withdraw;

// The overlay screen laid over the court when play stops: it freezes time,
// asks the host for a full-screen ad where the mode calls for one and opens
// the panel of the mode (set over, pause, match end, tournament end, quick
// match end).
class GameOver_UI : public MonoInstance<GameOver_UI> {
public:
    enum ShowGameOverMode : int { SINGLE_GAME_OVER = 0, GAME_OVER = 1, GAME_PAUSE = 2, ALL_GAME_OVER = 3, NULL_MODE = 4 };

    static int currentGameOverMode;

    // Bound by the layout.
    SingleGameOver* uiSingleGameOver = nullptr;
    TheSamePart* uiSamePart = nullptr;
    GameFinish* uiGameFinish = nullptr;
    GamePause* uiGamePause = nullptr;
    Withdraw* uiWithdraw = nullptr;
    AllGameOver* uiAllGameOver = nullptr;
    QuickPlayGameOver* uiQuickPlayOver = nullptr;
    eng::GameObject* backGroundFuzzy = nullptr;
    eng::GameObject* theSamePart = nullptr;
    UI_Playing_Controller* uiPlayingCtrl = nullptr;

    void Show(UI_Playing_Controller* uiPlayingCtrl1);
    // Back into play: time scale, backdrop off, the HUD again.
    void Hide();
    // The retire dialog straight over the match; withDrawCall a Withdraw::WithdrawCall.
    void JustShowWithDraw(int withDrawCall);
    // Keeps the running tournament match to be finished later (save state 1).
    void SaveWorldTour();

    void ShowSingleGameOver();
    void ShowQuickPlayOver();
    void ShowGameFinsh();
    void ShowGamePause();
    void ShowAllGameOver();

    static void ResetStatics();

private:
    void HideHudAndDim();
};

}  // namespace game
