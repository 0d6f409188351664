#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class AllGameOver;
class GameOver_UI;
class GamePause;
class QuickPlayGameOver;
class SingleGameOver;

// The retire dialog, modal over the whole screen: confirming ends a
// tournament run (points of the rounds left counted, the prize of the round
// reached paid) or loses a quick match; declining returns to whoever opened it.
class Withdraw : public eng::Component {
public:
    enum WithdrawCall : int { SINGLE_GAME_OVER = 0, GAME_PAUSE = 1, GAME_ESCAPE = 2 };

    static int withdraw_call;

    SingleGameOver* uiSingleGameOver = nullptr;
    GamePause* uiGamePause = nullptr;
    GameOver_UI* uiGameOver = nullptr;
    AllGameOver* uiAllGameOver = nullptr;
    QuickPlayGameOver* uiQuickPlayOver = nullptr;
    eng::GameObject *objectText1 = nullptr, *objectText2 = nullptr, *objectText3 = nullptr;

    void Show(int currentWithdrawCall);
    void OnClick_Yes();
    void OnClick_No();
    void CallGamePauseWithdraw();
    void Back();
    void Hide();

    static void ResetStatics();
};

}  // namespace game
