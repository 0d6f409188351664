#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/menus/TourDraw.h"
#include "game/menus/UI_TourInfo.h"

namespace game {
namespace {

std::array<int, 32> IdentityRanking() {
    std::array<int, 32> r{};
    for (int i = 0; i < 32; ++i) r[i] = i;
    return r;
}

struct DrawCase {
    int player;
    bool grandSlam;
};

class FirstRound : public testing::TestWithParam<DrawCase> {};

// Whoever the player is (30 and 31 included), the draw holds every entrant once,
// and the first opponent comes from ranking places 23 to 31.
TEST_P(FirstRound, HoldsDistinctEntrants) {
    const DrawCase c = GetParam();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        eng::Random::InitState(seed);
        TourDraw::Table t{};
        TourDraw::FirstRound(t, c.player, c.grandSlam, IdentityRanking());
        const int rows = c.grandSlam ? 16 : 8;
        std::set<int> seen;
        for (int r = 0; r < rows; ++r) seen.insert({t[r][0], t[r][1]});
        EXPECT_EQ(static_cast<int>(seen.size()), rows * 2) << "seed " << seed;
        EXPECT_EQ(t[0][0], c.player);
        EXPECT_NE(t[0][1], c.player);
        EXPECT_GE(t[0][1], 22);
        EXPECT_LE(t[0][1], 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, FirstRound,
                         testing::Values(DrawCase{0, true}, DrawCase{25, true}, DrawCase{30, true}, DrawCase{31, true},
                                         DrawCase{0, false}, DrawCase{30, false}, DrawCase{31, false}));

TEST(TourDraw, DamagedRankingStillGivesAnOpponent) {
    std::array<int, 32> ranking{};
    ranking.fill(7);  // every place names the player
    TourDraw::Table t{};
    TourDraw::FirstRound(t, 7, false, ranking);
    EXPECT_NE(t[0][1], 7);
}

struct GapCase {
    int a, b;
    int advancing;
};

class GapRule : public testing::TestWithParam<GapCase> {};

// Strength order is the identity's index: a player two or more places stronger advances.
TEST_P(GapRule, StrongerAdvancesOnlyWithAGap) {
    const GapCase c = GetParam();
    TourDraw::Table t{};
    t[1] = {c.a, c.b};
    TourDraw::GapRule(t, 1);
    EXPECT_EQ(t[1][0], c.advancing);
}

INSTANTIATE_TEST_SUITE_P(Pairs, GapRule,
                         testing::Values(GapCase{5, 6, 5}, GapCase{6, 5, 6}, GapCase{7, 5, 5}, GapCase{5, 7, 5},
                                         GapCase{20, 3, 3}));

TEST(TourDraw, EighthFinalMeetsTheFirstWinnerOutsideTheNine) {
    TourDraw::Table t{};
    t[0] = {31, 30};
    for (int r = 1; r < 16; ++r) t[r] = {r - 1, 29};  // winners 0..14 in rows 1..15
    TourDraw::Advance(t, 15, 9);
    EXPECT_EQ(t[0][0], 31);
    EXPECT_EQ(t[0][1], 9);  // row 10 holds identity 9, the first with strength rank 10
}

TEST(TourDraw, EighthFinalWithOnlyStrongWinnersMeetsRowOne) {
    TourDraw::Table t{};
    t[0] = {31, 30};
    for (int r = 1; r < 16; ++r) t[r] = {(r - 1) % 9, 29};
    TourDraw::Advance(t, 15, 9);
    EXPECT_EQ(t[0][1], 0);
}

TEST(TourDraw, SemiFinalAndFinalTakeTheWinners) {
    eng::Random::InitState(3);
    TourDraw::Table t{};
    t[0] = {31, 20};
    t[1] = {4, 0};
    t[2] = {2, 0};
    t[3] = {9, 0};
    TourDraw::SemiFinal(t, 31);
    EXPECT_EQ(t[0][0], 31);
    EXPECT_TRUE(t[0][1] == 4 || t[0][1] == 2);
    EXPECT_LT(t[1][0], t[1][1]);  // the stronger of the other semi-final advances
    TourDraw::Final(t);
    EXPECT_EQ(t[0][1], t[1][0]);
}

// The match writes and reads the draw by row and column; nothing outside the table is touched.
TEST(TourDraw, EntriesOutsideTheTableAreIgnored) {
    UI_TourInfo::SetDrawEntry(2, 1, 7);
    UI_TourInfo::SetDrawEntry(16, 0, 5);
    UI_TourInfo::SetDrawEntry(0, 2, 5);
    UI_TourInfo::SetDrawEntry(0, 1, 40);
    EXPECT_EQ(UI_TourInfo::DrawEntry(2, 1), 7);
    EXPECT_EQ(UI_TourInfo::DrawEntry(0, 1), 0);
    EXPECT_EQ(UI_TourInfo::DrawEntry(-1, 0), -1);
    EXPECT_EQ(UI_TourInfo::DrawEntry(16, 0), -1);
}

}  // namespace
}  // namespace game
