/*
 * Checks the first-serve statistics by replaying the reports of a point's serves into the static
 * counters of GameInning. CountServeStruck and CountServeFault are called in the order of play,
 * with a number that tells a first serve from a second.
 */
#include <gtest/gtest.h>

#include "game/match/GameInning.h"
#include "game/match/GameRule.h"

namespace game {
namespace {

struct ServeCase {
    const char* name;
    bool firstIn, secondStruck, secondIn;
    // Expected first serves struck, and those of them that went in.
    int sum, success;
};
void PrintTo(const ServeCase& c, std::ostream* os) { *os << c.name; }

class FirstServes : public testing::TestWithParam<ServeCase> {};

// A point's serves as the serve and the line judge report them.
TEST_P(FirstServes, OnlyFirstServesCount) {
    const ServeCase& c = GetParam();
    GameInning::CountServeStruck(GameRule::PLAYER, 0);
    if (!c.firstIn) {
        GameInning::CountServeFault(GameRule::PLAYER, 1);
        if (c.secondStruck) {
            GameInning::CountServeStruck(GameRule::PLAYER, 1);
            if (!c.secondIn) GameInning::CountServeFault(GameRule::PLAYER, 2);
        }
    }
    EXPECT_EQ(GameInning::firstServeSum_player, c.sum);
    EXPECT_EQ(GameInning::firstServeSuccess_player, c.success);
    // The player's serves must leave the opponent's counters untouched.
    EXPECT_EQ(GameInning::firstServeSum_AI + GameInning::firstServeSuccess_AI, 0);
}

INSTANTIATE_TEST_SUITE_P(Points, FirstServes,
                         testing::Values(ServeCase{"FirstIn", true, false, false, 1, 1},
                                         ServeCase{"SecondIn", false, true, true, 1, 0},
                                         ServeCase{"DoubleFault", false, true, false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A first serve counts as successful when it is struck, and the fault takes that back: two struck
// and one fault give a sum of 2 and a success count of 1.
TEST(FirstServes, OpponentCountedOnItsOwnSide) {
    GameInning::CountServeStruck(GameRule::AI_PLAYER, 0);
    GameInning::CountServeStruck(GameRule::AI_PLAYER, 0);
    GameInning::CountServeFault(GameRule::AI_PLAYER, 1);
    EXPECT_EQ(GameInning::firstServeSum_AI, 2);
    EXPECT_EQ(GameInning::firstServeSuccess_AI, 1);
    EXPECT_EQ(GameInning::firstServeSum_player, 0);
}

}  // namespace
}  // namespace game
