#pragma once
#include <array>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class AllGameOver;
class GameOver_UI;

// The match-end panel of a tournament match: who won, then the next round
// or, when the run has ended, the prize and the way to the tournament result.
class GameFinish : public eng::Component {
public:
    GameOver_UI* uiGameOver = nullptr;
    AllGameOver* uiAllGameOver = nullptr;
    std::array<eng::GameObject*, 2> guiWhoWin{};  // [0] the player won, [1] the opponent
    eng::GameObject* objectNextRound = nullptr;
    eng::GameObject* objectMatchResults = nullptr;

    void Show();
    void Hide();
    void OnClick_Next_Match();
    // Keeps the running tournament match to be finished later (save state 1).
    void SaveWorldTour();
    // The match statistics back to 0; points, games and sets stay.
    static void clear();
};

}  // namespace game
