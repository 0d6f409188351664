#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/presentation/MatchStatsTexts.h"

namespace eng {
class GameObject;
class UiText;
}  // namespace eng

namespace game {

// The match statistics block shared by the overlay's panels: the games of
// each set (tournaments) or the one-line result (quick match) and the
// statistics of both sides.
class TheSamePart : public eng::Component {
public:
    eng::UiText *guiSetsPlayer = nullptr, *guiSetsAI = nullptr;
    eng::UiText *scoresNameAI = nullptr, *guiName_Player = nullptr, *guiName_AI = nullptr;
    MatchStatsTexts stats;
    eng::UiText *textPlayerVSAI = nullptr, *textAIName = nullptr;
    eng::GameObject *objectPlayerSets = nullptr, *objectAISets = nullptr, *objectPlayerVSAI = nullptr;

    void Show();
    void Hide();

    // The five-entry column of a side's games per set ("   6   4   -   -   -").
    static std::string SetColumn(const int* games, int lastSet);
    // The index of the last set to list: the running one, or the one before
    // when no game of the running set has been played.
    static int LastSetShown();
};

}  // namespace game
