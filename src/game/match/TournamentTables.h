#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The fixed World Tour tables (14 tournaments with their series, court, entry
// fee and purse), the ranking points and coin prizes by final place, the
// quick-match rewards and the price of saving a match, plus the coin text used
// by every screen that shows a balance. GameRule exposes these.
struct TournamentTables {
    static constexpr int kTournamentCount = 14;
    template <class T>
    using PerTournament = std::array<T, kTournamentCount>;

    static constexpr PerTournament<std::string_view> WorldTourNameFirstPart = {
        "Indian Wells", "Miami", "Australia", "Monte Carlo", "Madrid", "Rome",     "France",
        "UK",           "Canada", "Cincinnati", "US",        "Shanghai", "Paris", "London"};
    static constexpr PerTournament<std::string_view> WorldTourNameSecondPart = {
        "1000", "1000",       "Grand Slam", "1000", "1000", "1000", "Grand Slam",
        "Grand Slam", "1000", "1000",       "Grand Slam", "1000", "1000", "1000"};
    // true: a 1000-series event (draw of 16); false: a Grand Slam (draw of 32).
    static constexpr PerTournament<bool> WorldTourMode = {true, true,  false, true, true, true, false,
                                                          false, true, true,  false, true, true, true};
    // Court kind: 0 hard, 1 meadow, 2 red, 3 hard with the surface of kind 0.
    static constexpr PerTournament<int> WorldTourGroud = {0, 3, 0, 2, 2, 2, 2, 1, 0, 3, 3, 0, 0, 1};
    // Hard-court colour scheme, -1 where the court is not a hard court.
    static constexpr PerTournament<int> WorldTourGroundColor = {4, 1, 0, -1, -1, -1, -1, -1, 0, 1, 4, 0, 2, -1};
    static constexpr PerTournament<int> WorldTourBuyIn = {250000, 165000, 607000, 160000, 200000, 160000, 525000,
                                                          662000, 130000, 135000, 1000000, 167000, 160000, 437000};
    static constexpr PerTournament<int> WorldTourSumCoin = {3000000, 1980000, 9720000,  1920000, 2400000,
                                                            1920000, 8400000, 10600000, 1560000, 1620000,
                                                            16000000, 2010000, 1920000, 5250000};

    // Ranking points of a final place.
    static constexpr int scoresWTChampionPlace = 1000;
    static constexpr int scoresWTSecondPlace = 600;
    static constexpr int scoresWTFourPlace = 360;
    static constexpr int scoresWTEightPlace = 180;
    static constexpr int scoresWTSixteenPlace = 90;
    static constexpr int scoresGSChampionPlace = 2000;
    static constexpr int scoresGSSecondPlace = 1200;
    static constexpr int scoresGSFourPlace = 600;
    static constexpr int scoresGSEightPlace = 300;
    static constexpr int scoresGSSixteenPlace = 150;
    static constexpr int scoresGSThirtyTwoPlace = 75;

    // Coin prizes of a final place: these defaults until a tournament is
    // entered, which splits its purse into them (SetPrizesFromPurse).
    static int coinWTChampionPlace;
    static int coinWTSecondPlace;
    static int coinWTFourPlace;
    static int coinWTEightPlace;
    static int coinWTSixteenPlace;
    static int coinGSChampionPlace;
    static int coinGSSecondPlace;
    static int coinGSFourPlace;
    static int coinGSEightPlace;
    static int coinGSSixteenPlace;
    static int coinGSThirtyTwoPlace;
    // Splits the purse of tournament n (an index already checked) into the prizes of its series.
    static void SetPrizesFromPurse(int n);
    static void ResetStatics();

    // Coins for winning a quick match of 1, 3 or 5 games.
    static constexpr std::array<int, 3> quickPlayAddMoney = {2000, 6000, 10000};
    // What saving and leaving a tournament match costs.
    static constexpr int saveCostCoin = 3000;
    // Totals kept with the tables of each series; nothing pays or shows them.
    static constexpr int WT_SumCoin = 200000;
    static constexpr int GS_SumCoin = 100000;

    // "1,234,567" style text of a coin amount; empty for negative amounts.
    static std::string GetCoinString(int64_t num);

    // A tournament index read back from saved data, checked before it indexes
    // the tables: out-of-range values are logged and become tournament 0.
    static int CheckedTournament(int tournament);

    TournamentTables() = delete;
};

}  // namespace game
