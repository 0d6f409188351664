#pragma once
#include <array>

#include "engine/core/Component.h"
#include "game/presentation/MatchStatsTexts.h"

namespace eng {
class GameObject;
class UiText;
}  // namespace eng

namespace game {

// The quick-match result panel: who won, the prize of a win, the score and
// the statistics, and the ways back to the quick-play screen or the main menu.
class QuickPlayGameOver : public eng::Component {
public:
    std::array<eng::GameObject*, 2> guiWhoWin{};  // [0] the player won, [1] the opponent
    eng::UiText *scoresNameAI = nullptr, *playerVSAIscores = nullptr, *guiName_AI = nullptr;
    MatchStatsTexts stats;
    eng::UiText* earnedMoney = nullptr;

    void Show();
    void Hide();
    void OnClick_Next();
    void OnClick_BacktoMain();

    // The coins a won quick match of quickPlayerSetNumber games pays; -1 for an unknown length.
    static int WinPrize(int quickPlayerSetNumber);
};

}  // namespace game
