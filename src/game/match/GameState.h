#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class GameControl;

// Runs the match between points: the opening sequence, the start of every
// point, the scoring at its end and the hand-over to the overlays.
class GameState : public eng::Component {
public:
    enum gameState : int {
        GAME_START = 0,
        GAME_WAITING_SERVE,
        GAME_BEGIN_SERVE,
        GAME_RUNNING,
        GAME_PAUSE,
        GAME_RESUME,
        GAME_OVER,
        GAME_BEFORE_FINISH,
        GAME_FINISH,
        GAME_NULL,
    };

    static int currentGameState;
    static int lastGameState;

    static void SetGameState(int setGameState);
    static std::string_view StateName(int value);
    static void ResetStatics();

    // Set by the scene.
    GameControl* gameCtrl = nullptr;

    void DoStopWalking();
    void DoServeWork();

    void Awake() override;
    void Update() override;

    // Seconds from the scene's start to the first serve without a tap, and
    // from the end of a point to the next one (or to the overlay).
    static constexpr float kOpeningWait = 1.f;
    static constexpr float kWaitingServe = 4.f;
    static constexpr float kCelebrationDelay = 0.04f;
    static constexpr float kPointEndWait = 1.1f;

private:
    eng::Routine DoStartGameWork();
    eng::Routine DoGameOverWork();
    void ShowServeNotices();
};

}  // namespace game
