/*
 * Checks the opponent roster tables and the guard for a saved roster slot. Each roster has 32
 * entries, and one slot number indexes its ratings and names alike. Spot values pin places where
 * the rosters differ, loops cover properties of whole tables, and a log sink watches whether
 * CheckedSlot warns.
 */
#include "game/players/AIPlayerInfo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

TEST(AIPlayerInfo, RatingsSpotChecks) {
    // The weakest forehand and backhand sit at index 26, the lowest net attack at 8.
    EXPECT_EQ(AIPlayerInfo::AI_Man_Forehand[26], 60);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_Forehand[26], 60);
    EXPECT_EQ(AIPlayerInfo::AI_Man_Backhand[26], 50);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_Backhand[26], 50);
    EXPECT_EQ(AIPlayerInfo::AI_Man_NetAttack[8], 45);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_NetAttack[8], 45);
    // Together with the spot values above, this shows that 60 and 45 are the true minimums of
    // forehand and net attack in both rosters.
    for (int i = 0; i < AIPlayerInfo::kRosterSize; ++i) {
        EXPECT_GE(AIPlayerInfo::AI_Man_Forehand[i], 60) << i;
        EXPECT_GE(AIPlayerInfo::AI_Girl_Forehand[i], 60) << i;
        EXPECT_GE(AIPlayerInfo::AI_Man_NetAttack[i], 45) << i;
        EXPECT_GE(AIPlayerInfo::AI_Girl_NetAttack[i], 45) << i;
    }
    // Where the two rosters differ.
    EXPECT_EQ(AIPlayerInfo::AI_Man_Serveice[0], 99);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_Serveice[0], 90);
    EXPECT_EQ(AIPlayerInfo::AI_Man_Backhand[0], 90);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_Backhand[0], 80);
    EXPECT_EQ(AIPlayerInfo::AI_Man_Speed[22], 83);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_Speed[22], 80);
    EXPECT_EQ(AIPlayerInfo::AI_Man_NetAttack[3], 70);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_NetAttack[3], 50);
    EXPECT_EQ(AIPlayerInfo::AI_Man_Forehand[2], 98);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_Forehand[2], 95);
    EXPECT_EQ(AIPlayerInfo::AI_Man_Precision[31], 80);
    EXPECT_EQ(AIPlayerInfo::AI_Man_Precision[17], 90);
    EXPECT_EQ(AIPlayerInfo::AI_Girl_Precision, AIPlayerInfo::AI_Man_Precision);
}

TEST(AIPlayerInfo, CapacityRankFollowsTheIndex) {
    for (int i = 0; i < AIPlayerInfo::kRosterSize; ++i) EXPECT_EQ(AIPlayerInfo::capacityRank[i], i + 1);
}

TEST(AIPlayerInfo, NamesAreSixtyFourDistinctWordsOfThreeToTenLetters) {
    std::set<std::string> seen;
    auto check = [&](std::string_view name) {
        SCOPED_TRACE(std::string(name));
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 10u);
        // Stops before name[0] is read from an empty name. A fatal check in a lambda leaves only
        // the lambda, so the loop goes on with the next name.
        ASSERT_FALSE(name.empty());
        // The cast matters because passing a negative char to the cctype functions is undefined.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        for (char c : name.substr(1)) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)));
        seen.insert(std::string(name));
    };
    for (auto name : AIPlayerInfo::AI_Man_Name) check(name);
    for (auto name : AIPlayerInfo::AI_Girl_Name) check(name);
    // The set merges equal names, so 64 is reached only if no name occurs twice, within a roster
    // or across both.
    EXPECT_EQ(seen.size(), 64u);
}

struct SlotCase {
    int stored;
    int used;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << "slot " << c.stored; }
class AIPlayerInfoSlot : public testing::TestWithParam<SlotCase> {};

TEST_P(AIPlayerInfoSlot, BadSavedSlotsFallBackToZeroAndAreLogged) {
    int warnings = 0;
    // The sink captures a local by reference, so it has to be removed before the test returns.
    int sink = eng::Log::AddSink(
        [&](eng::LogLevel level, std::string_view) { warnings += level == eng::LogLevel::Warning; });
    EXPECT_EQ(AIPlayerInfo::CheckedSlot(GetParam().stored), GetParam().used);
    eng::Log::RemoveSink(sink);
    // Slots 0 and 31 are the ends of the valid range; 32, -1 and 1 << 30 become 0 with one warning
    // each. A stored 0 gives 0 silently, so the warning count tells the two apart.
    bool valid = GetParam().stored >= 0 && GetParam().stored < AIPlayerInfo::kRosterSize;
    EXPECT_EQ(warnings, valid ? 0 : 1);
}
INSTANTIATE_TEST_SUITE_P(Slots, AIPlayerInfoSlot,
                         testing::Values(SlotCase{0, 0}, SlotCase{31, 31}, SlotCase{17, 17}, SlotCase{32, 0},
                                         SlotCase{-1, 0}, SlotCase{1 << 30, 0}));

}  // namespace
}  // namespace game
