/*
 * Fills the statistics block from the match's static counters each time it is shown. The game mode
 * decides between per-set columns for tournaments and a single result line for a quick match;
 * LastSetShown tells SetColumn where the played sets end.
 */
#include "game/presentation/TheSamePart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/presentation/Playing_UI.h"

namespace game {
namespace {

void Set(eng::UiText* label, const std::string& text) {
    if (label) label->text = text;
}

void Activate(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// A set with no game played is left out: set index 2 at the starting count gives 1. In an unplayed
// first set the result is -1, which SetColumn turns into dashes alone.
int TheSamePart::LastSetShown() {
    const int start = GameData::readNumberOfGames() ? 4 : 0;
    int n = GameInning::currentSetsNumber;
    if (GameInning::PlayerWinSmallInningNum == start && GameInning::AIPlayerWinSmallInningNum == start) --n;
    return n;
}

std::string TheSamePart::SetColumn(const int* games, int lastSet) {
    // A damaged set number must not read past the five sets.
    const int last = std::min(lastSet, GameInning::SETS_LARGEST_NUMBER - 1);
    std::string column;
    for (int i = 0; i <= last; ++i) column += "   " + std::to_string(games[i]);
    // Starts right after the last listed set. The lower bound of -1 keeps a more negative lastSet
    // from adding extra dashes.
    for (int i = std::max(last, -1) + 1; i < GameInning::SETS_LARGEST_NUMBER; ++i) column += "   -";
    return column;
}

void TheSamePart::Show() {
    // Activation comes first, because run later it would bring back the blocks that the mode hides
    // below.
    gameObject().SetActiveRecursively(true);
    const std::string opponent = Playing_UI::OpponentName();
    Set(scoresNameAI, opponent);
    Set(guiName_AI, opponent);
    const int n = LastSetShown();
    const int mode = GameRule::currentGameMode;
    if (mode == GameRule::WT_1000 || mode == GameRule::GRAND_SLIM) {
        Activate(objectPlayerSets, true);
        Activate(objectAISets, true);
        Activate(objectPlayerVSAI, false);
        Set(guiSetsAI, SetColumn(GameInning::SetsStatistic_AI.data(), n));
        Set(guiSetsPlayer, SetColumn(GameInning::SetsStatistic_player.data(), n));
    } else if (mode == GameRule::QUICK_PLAYER) {
        Activate(objectPlayerSets, false);
        Activate(objectAISets, false);
        Activate(objectPlayerVSAI, true);
        Set(textPlayerVSAI, std::to_string(GameInning::SetsStatistic_player[0]) + "  :  " +
                                std::to_string(GameInning::SetsStatistic_AI[0]));
        Set(textAIName, opponent);
    }
    stats.Fill();
}

void TheSamePart::Hide() { gameObject().SetActiveRecursively(false); }

}  // namespace game
