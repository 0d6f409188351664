#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_GameOver_UI_Creator;
class UI_Playing_Creator;
class UI_Tranning_Creator;

// The root of the match scene's screens: the HUD or the training overlay on
// the first frame, the overlay screen when play stops, and a snapshot of a
// tournament match whenever the application goes to the background or returns.
class UI_Playing_Controller : public eng::Component {
public:
    static UI_Playing_Controller* instance;

    UI_GameOver_UI_Creator* uiGameOver = nullptr;
    UI_Playing_Creator* uiPlaying = nullptr;
    // Bound when the training course is built; shown and hidden through PresentationLinks.
    UI_Tranning_Creator* uiTrainningCtrl = nullptr;

    // Opens the overlay for GameOver_UI::currentGameOverMode.
    void ShowGameOver();
    // The snapshot, with another opponent of the draw for a match not yet started.
    void SaveWorldTour();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static void ResetStatics();
};

}  // namespace game
