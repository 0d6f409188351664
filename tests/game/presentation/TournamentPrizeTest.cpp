/*
 * Checks how tournament prizes are rounded, which rounds pay, and how a payment changes the stored
 * balance. No screen is built; the tests set the static mode, the round and the saved coins
 * directly and then call TournamentPrize.
 */
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/presentation/TournamentPrize.h"

namespace game {
namespace {

struct RoundingCase {
    int value;
    int paid;
};
void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.value; }

class PrizeRounding : public testing::TestWithParam<RoundingCase> {};

// The cut is not at the half: a remainder of 400 is dropped and 401 goes up, so 41250 pays 41000
// and 82500 pays 83000.
TEST_P(PrizeRounding, ToWholeThousands) { EXPECT_EQ(TournamentPrize::RoundToThousands(GetParam().value), GetParam().paid); }

// The shares of a 1,980,000 purse (a 1000 event) and of a 1,920,000 Grand Slam.
INSTANTIATE_TEST_SUITE_P(Purses, PrizeRounding,
                         testing::Values(RoundingCase{1980000 / 3, 660000}, RoundingCase{1980000 / 6, 330000},
                                         RoundingCase{1980000 / 12, 165000}, RoundingCase{1980000 / 24, 83000},
                                         RoundingCase{1980000 / 48, 41000}, RoundingCase{1920000 * 3 / 256, 23000},
                                         RoundingCase{1920000 * 3 / 128, 45000}, RoundingCase{12400, 12000},
                                         RoundingCase{12401, 13000}, RoundingCase{0, 0}));

TEST(TournamentPrize, OnlyKnownRoundsOfATournamentPay) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = 3;
    EXPECT_EQ(TournamentPrize::OfRoundReached(), TournamentPrize::RoundToThousands(GameRule::coinWTFourPlace));
    GameRule::WT1000CurrentMatch = 0;  // the 1000 events count rounds from 1
    EXPECT_EQ(TournamentPrize::OfRoundReached(), 0);
    GameRule::currentGameMode = GameRule::GRAND_SLIM;
    GameRule::GSCurrentMatch = 5;
    EXPECT_EQ(TournamentPrize::OfRoundReached(), TournamentPrize::RoundToThousands(GameRule::coinGSChampionPlace));
    // Grand Slam rounds run from 0 to 5; a round outside them pays nothing, as does any quick
    // match.
    GameRule::GSCurrentMatch = 6;
    EXPECT_EQ(TournamentPrize::OfRoundReached(), 0);
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    EXPECT_EQ(TournamentPrize::OfRoundReached(), 0);
}

// 2147000000 + 660000 exceeds the largest 32-bit int, so the balance stops at that limit. A
// negative payment takes nothing away.
TEST(TournamentPrize, BalanceNeverWraps) {
    GameData::savePlayerSumCoin(2147000000);
    TournamentPrize::Pay(660000);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 2147483647);
    TournamentPrize::Pay(-5);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 2147483647);
}

}  // namespace
}  // namespace game
