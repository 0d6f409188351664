#pragma once
#include "engine/core/Component.h"
#include "game/presentation/ButtonColumn.h"
#include "game/presentation/VoiceSwitch.h"

namespace eng {
class GameObject;
}

namespace game {

class GameOver_UI;
class TheSamePart;
class Withdraw;

// The pause panel: continue, save and quit (tournaments), retire and the
// sound switch. Opening it in a tournament already keeps the match.
class GamePause : public eng::Component {
public:
    VoiceSwitch voice;
    ButtonColumn buttons;  // closed up around the ones the mode shows
    eng::GameObject* objectSaveAndQuit = nullptr;
    eng::GameObject* objectContinue = nullptr;
    eng::GameObject* objectWithdraw = nullptr;
    Withdraw* uiWithdraw = nullptr;
    TheSamePart* showScores = nullptr;
    GameOver_UI* over = nullptr;

    void Show();
    // Also closes the overlay: time scale and HUD back.
    void Hide();
    void OnClick_Continue();
    void SaveAndQuit();
    void OnClick_Voice() { voice.Toggle(); }
    void OnClick_WithDraw();
    void SaveWorldTour();
    void SaveAndQuitWorldTour();
};

}  // namespace game
