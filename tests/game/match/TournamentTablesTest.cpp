/*
 * Pins the fixed tables of the tournaments and the functions that work on them. The tables are
 * parallel arrays with one index per tournament, so a row is spread over several arrays that must
 * keep the same order. SetPrizesFromPurse overwrites the static prize values of one series, which
 * makes those prizes shared state, unlike the rows.
 */
#include "game/match/TournamentTables.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using T = TournamentTables;

struct CoinCase {
    int64_t num;
    const char* text;
};
void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.num; }
class CoinString : public testing::TestWithParam<CoinCase> {};

TEST_P(CoinString, GroupsDigitsInThrees) { EXPECT_EQ(T::GetCoinString(GetParam().num), GetParam().text); }
// Negative amounts give an empty text, down to the smallest 64-bit value, which has no positive
// counterpart. 10005 and 1001000 check that zeros inside a group are kept, as in "10,005".
INSTANTIATE_TEST_SUITE_P(Amounts, CoinString,
                         testing::Values(CoinCase{-1, ""}, CoinCase{std::numeric_limits<int64_t>::min(), ""},
                                         CoinCase{0, "0"}, CoinCase{7, "7"}, CoinCase{999, "999"},
                                         CoinCase{1000, "1,000"}, CoinCase{10005, "10,005"},
                                         CoinCase{100000, "100,000"}, CoinCase{1234567, "1,234,567"},
                                         CoinCase{1001000, "1,001,000"}, CoinCase{16000000, "16,000,000"},
                                         CoinCase{std::numeric_limits<int64_t>::max(),
                                                  "9,223,372,036,854,775,807"}));

TEST(TournamentTables, GrandSlamsAreTwoSixSevenAndTen) {
    for (int t = 0; t < T::kTournamentCount; ++t) {
        bool slam = t == 2 || t == 6 || t == 7 || t == 10;
        // The mode is true for a 1000 event and false for a Grand Slam, so it must be the opposite
        // of slam.
        EXPECT_EQ(T::WorldTourMode[t], !slam) << t;
        EXPECT_EQ(T::WorldTourNameSecondPart[t], slam ? "Grand Slam" : "1000") << t;
    }
}

// Spot checks of single cells; an inserted or moved row shifts the indices and fails here.
TEST(TournamentTables, RowsAsListed) {
    EXPECT_EQ(T::WorldTourNameFirstPart[0], "Indian Wells");
    EXPECT_EQ(T::WorldTourNameFirstPart[13], "London");
    EXPECT_EQ(T::WorldTourBuyIn[10], 1000000);
    EXPECT_EQ(T::WorldTourSumCoin[10], 16000000);
    EXPECT_EQ(T::WorldTourBuyIn[8], 130000);
    EXPECT_EQ(T::WorldTourSumCoin[7], 10600000);
    EXPECT_EQ(T::WorldTourGroud[7], 1);
    EXPECT_EQ(T::WorldTourGroud[13], 1);
    EXPECT_EQ(T::WorldTourGroundColor[0], 4);
    EXPECT_EQ(T::WorldTourGroundColor[12], 2);
}

TEST(TournamentTables, OnlyHardCourtsHaveAColour) {
    for (int t = 0; t < T::kTournamentCount; ++t) {
        // Ground types 0 and 3 are the hard courts, with a colour from 0 to 4. The other types
        // must hold -1.
        bool hard = T::WorldTourGroud[t] == 0 || T::WorldTourGroud[t] == 3;
        if (hard) {
            EXPECT_GE(T::WorldTourGroundColor[t], 0) << t;
            EXPECT_LT(T::WorldTourGroundColor[t], 5) << t;
        } else {
            EXPECT_EQ(T::WorldTourGroundColor[t], -1) << t;
        }
    }
}

TEST(TournamentTables, PlacesAndRewards) {
    EXPECT_EQ(T::scoresWTChampionPlace, 1000);
    EXPECT_EQ(T::scoresGSChampionPlace, 2000);
    EXPECT_EQ(T::scoresGSThirtyTwoPlace, 75);
    EXPECT_EQ(T::coinWTSixteenPlace, 150);
    EXPECT_EQ(T::coinGSThirtyTwoPlace, 100);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(T::quickPlayAddMoney, (std::array<int, 3>{2000, 6000, 10000}));
    EXPECT_EQ(T::saveCostCoin, 3000);
    EXPECT_EQ(T::WT_SumCoin, 200000);
    EXPECT_EQ(T::GS_SumCoin, 100000);
}

// Entering a tournament splits its purse into the prizes of its series
// (remainders dropped) and leaves the other series' prizes alone.
TEST(TournamentTables, EnteringSplitsThePurseIntoPrizes) {
    // 3,000,000 / 3 = 1,000,000 for the champion, and each further place gets half of the one
    // before. With one, one, two, four and eight places that adds up to the whole purse.
    T::SetPrizesFromPurse(0);  // a 1000 event with a purse of 3,000,000
    EXPECT_EQ(T::coinWTChampionPlace, 1000000);
    EXPECT_EQ(T::coinWTSecondPlace, 500000);
    EXPECT_EQ(T::coinWTFourPlace, 250000);
    EXPECT_EQ(T::coinWTEightPlace, 125000);
    EXPECT_EQ(T::coinWTSixteenPlace, 62500);
    EXPECT_EQ(T::coinGSChampionPlace, 600);

    // The champion gets a quarter, 2,430,000, and the prizes halve down to 303,750. The next two
    // are 227,812.5 and 113,906.25 with the fractions dropped. Over 1, 1, 2, 4, 8 and 16 places
    // they sum to 9,719,992, the purse less the remainders.
    T::SetPrizesFromPurse(2);  // a Grand Slam with a purse of 9,720,000
    EXPECT_EQ(T::coinGSChampionPlace, 2430000);
    EXPECT_EQ(T::coinGSSecondPlace, 1215000);
    EXPECT_EQ(T::coinGSFourPlace, 607500);
    EXPECT_EQ(T::coinGSEightPlace, 303750);
    EXPECT_EQ(T::coinGSSixteenPlace, 227812);
    EXPECT_EQ(T::coinGSThirtyTwoPlace, 113906);
    EXPECT_EQ(T::coinWTChampionPlace, 1000000);
}

// Valid indices run from 0 to 13; 14 is the first one past the end.
TEST(TournamentTables, BadSavedTournamentFallsBackToTheFirst) {
    EXPECT_EQ(T::CheckedTournament(13), 13);
    EXPECT_EQ(T::CheckedTournament(14), 0);
    EXPECT_EQ(T::CheckedTournament(-1), 0);
}

}  // namespace
}  // namespace game
