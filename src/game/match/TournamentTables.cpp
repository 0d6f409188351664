/*
 * Keeps the coin prizes by final place as shared static values and turns coin amounts into text.
 * ResetStatics sets the defaults during static initialization and is registered for later resets,
 * while SetPrizesFromPurse overwrites the values of one series. A reader of a prize gets whatever
 * the last of these calls left there.
 */
#include "game/match/TournamentTables.h"

#include "engine/core/CheckedIndex.h"
#include "engine/core/StaticReset.h"

namespace game {

int TournamentTables::coinWTChampionPlace;
int TournamentTables::coinWTSecondPlace;
int TournamentTables::coinWTFourPlace;
int TournamentTables::coinWTEightPlace;
int TournamentTables::coinWTSixteenPlace;
int TournamentTables::coinGSChampionPlace;
int TournamentTables::coinGSSecondPlace;
int TournamentTables::coinGSFourPlace;
int TournamentTables::coinGSEightPlace;
int TournamentTables::coinGSSixteenPlace;
int TournamentTables::coinGSThirtyTwoPlace;

void TournamentTables::ResetStatics() {
    coinWTChampionPlace = 550;
    coinWTSecondPlace = 450;
    coinWTFourPlace = 350;
    coinWTEightPlace = 250;
    coinWTSixteenPlace = 150;
    coinGSChampionPlace = 600;
    coinGSSecondPlace = 500;
    coinGSFourPlace = 400;
    coinGSEightPlace = 300;
    coinGSSixteenPlace = 200;
    coinGSThirtyTwoPlace = 100;
}

// The prizes hold their defaults from the start, before any reset runs.
static const bool kRegistered = [] {
    TournamentTables::ResetStatics();
    return eng::RegisterStaticReset(&TournamentTables::ResetStatics);
}();

// Only the series of tournament n changes; the other keeps its values. With 1, 1, 2, 4 and 8
// players at the five places, the World Tour shares add up to the purse: 3000000 gives 1000000,
// 500000, 250000, 125000 and 62500.
void TournamentTables::SetPrizesFromPurse(int n) {
    const int purse = WorldTourSumCoin[static_cast<size_t>(CheckedTournament(n))];
    if (WorldTourMode[static_cast<size_t>(CheckedTournament(n))]) {
        coinWTChampionPlace = purse / 3;
        coinWTSecondPlace = purse / 6;
        coinWTFourPlace = purse / 12;
        coinWTEightPlace = purse / 24;
        coinWTSixteenPlace = purse / 48;
    } else {
        coinGSChampionPlace = purse / 4;
        coinGSSecondPlace = purse / 8;
        coinGSFourPlace = purse / 16;
        coinGSEightPlace = purse / 32;
        // Multiplying by 3 first keeps the fraction: 9720000 gives 227812, with the half coin
        // dropped. The largest purse times 3 is 48000000, which fits an int.
        coinGSSixteenPlace = purse * 3 / 128;
        coinGSThirtyTwoPlace = purse * 3 / 256;
    }
}

std::string TournamentTables::GetCoinString(int64_t num) {
    if (num < 0) return {};
    std::string digits = std::to_string(num);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    // The first group takes what is left over after groups of three.
    size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, lead);
    // 1234567 has a lead of 1, so "1" is followed by ",234" and ",567"; 100 has a lead of 3 and
    // gets no comma.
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
