#include "game/match/TournamentTables.h"

#include "engine/core/CheckedIndex.h"

namespace game {

std::string TournamentTables::GetCoinString(int64_t num) {
    if (num < 0) return {};
    std::string digits = std::to_string(num);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    // The first group takes what is left over after groups of three.
    size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        text.push_back(',');
        text.append(digits, i, 3);
    }
    return text;
}

int TournamentTables::CheckedTournament(int tournament) {
    return eng::CheckedIndex(tournament, kTournamentCount, 0, "tournament");
}

}  // namespace game
