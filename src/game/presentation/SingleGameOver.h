#pragma once
#include "engine/core/Component.h"
#include "game/presentation/ButtonColumn.h"
#include "game/presentation/VoiceSwitch.h"

namespace eng {
class GameObject;
class UiText;
}

namespace game {

class GameOver_UI;
class TheSamePart;
class Withdraw;

// The panel after each game that does not end the match: titled with the
// game or set just won or lost; continue, save and quit (tournaments, for
// 3000 coins), retire, and the sound switch.
class SingleGameOver : public eng::Component {
public:
    VoiceSwitch voice;
    ButtonColumn buttons;  // closed up around the ones the mode shows
    eng::UiText* title = nullptr;
    eng::GameObject* objectSaveAndQuit = nullptr;
    eng::GameObject* objectContinue = nullptr;
    eng::GameObject* objectWithdraw = nullptr;
    Withdraw* uiWithdraw = nullptr;
    TheSamePart* score = nullptr;
    GameOver_UI* uiGameOver = nullptr;

    void Show();
    void Hide();
    void OnClick_Continue();
    void OnClick_SaveAndQuit();
    void OnClick_Voice() { voice.Toggle(); }
    void OnClick_WithDraw();
    void SaveAndQuitWorldTour();
};

}  // namespace game
