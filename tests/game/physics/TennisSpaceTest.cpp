/*
 * Pins down which landing points count as out, for serves, rally shots and balls far beyond the
 * lines. The two line tables feed a point and a serve place or rally state through the out calls,
 * with pairs of points on either side of the tolerance around a line. Along z the opponent's half
 * lies below the net at 13.77915 and the player's half above it. The remaining tests compare the
 * hitting depths of the two sides and check the reset of the mutable statics.
 */
#include <gtest/gtest.h>

#include "game/match/GameRule.h"
#include "game/match/TennisState.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {

using TS = TennisSpace;

// Used by both line suites. The name becomes part of the test's name, so it has to be unique
// within a suite and use only letters, digits and underscores.
struct LineCase {
    const char* name;
    int place;  // a serve place, or a rally state
    float x, z;
    bool out;
};
// GoogleTest finds this by argument-dependent lookup; without it a failure would print the
// struct's raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ServeBox : public testing::TestWithParam<LineCase> {};

TEST_P(ServeBox, CallsTheLandingPoint) {
    const LineCase& c = GetParam();
    EXPECT_EQ(TS::ifPlayerOrAIPlayerServeOut({c.x, 0.f, c.z}, c.place), c.out);
}

constexpr float kXc = 0.5705421f, kNet = 13.77915f;
// The cases at 0.109 and 0.111 beyond a line bracket a tolerance of about 0.11. For place 3 the
// service line is at z 7.443431, so 7.334431 is still in and 7.332431 is out. The net has no such
// margin: the line itself is in and 0.001 past it is out. Places 7 and -1 give false even 100
// units away.
INSTANTIATE_TEST_SUITE_P(
    Edges, ServeBox,
    testing::Values(
        // The player serves from place 3 into the box between the right singles line and the centre.
        LineCase{"P3_OnTheNetLine", GameRule::SERVE_PLACE_3_LEFT, -1.f, kNet, false},
        LineCase{"P3_JustOverTheNet", GameRule::SERVE_PLACE_3_LEFT, -1.f, kNet + 0.001f, true},
        LineCase{"P3_ServiceLinePlus109", GameRule::SERVE_PLACE_3_LEFT, -1.f, 7.443431f - 0.109f, false},
        LineCase{"P3_ServiceLinePlus111", GameRule::SERVE_PLACE_3_LEFT, -1.f, 7.443431f - 0.111f, true},
        LineCase{"P3_CentrePlus109", GameRule::SERVE_PLACE_3_LEFT, kXc + 0.109f, 10.f, false},
        LineCase{"P3_CentrePlus111", GameRule::SERVE_PLACE_3_LEFT, kXc + 0.111f, 10.f, true},
        LineCase{"P3_SidePlus109", GameRule::SERVE_PLACE_3_LEFT, -3.58779f - 0.109f, 10.f, false},
        LineCase{"P3_SidePlus111", GameRule::SERVE_PLACE_3_LEFT, -3.58779f - 0.111f, 10.f, true},
        LineCase{"P4_LeftSidePlus109", GameRule::SERVE_PLACE_4_RIGHT, 4.730587f + 0.109f, 10.f, false},
        LineCase{"P4_LeftSidePlus111", GameRule::SERVE_PLACE_4_RIGHT, 4.730587f + 0.111f, 10.f, true},
        LineCase{"P4_WrongBox", GameRule::SERVE_PLACE_4_RIGHT, -1.f, 10.f, true},
        // The opponent serves into the player's half.
        LineCase{"P1_OnTheNetLine", GameRule::SERVE_PLACE_1_RIGHT, -1.f, kNet, false},
        LineCase{"P1_OnTheOpponentsHalf", GameRule::SERVE_PLACE_1_RIGHT, -1.f, kNet - 0.001f, true},
        LineCase{"P1_ServiceLinePlus109", GameRule::SERVE_PLACE_1_RIGHT, -1.f, 20.14277f + 0.109f, false},
        LineCase{"P1_ServiceLinePlus111", GameRule::SERVE_PLACE_1_RIGHT, -1.f, 20.14277f + 0.111f, true},
        LineCase{"P2_CentreMinus111", GameRule::SERVE_PLACE_2_LEFT, kXc - 0.111f, 17.f, true},
        LineCase{"P2_Inside", GameRule::SERVE_PLACE_2_LEFT, 2.f, 17.f, false},
        LineCase{"UnknownPlaceNeverOut", 7, 100.f, 100.f, false},
        LineCase{"NegativePlaceNeverOut", -1, 100.f, -100.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

class RallyCourt : public testing::TestWithParam<LineCase> {};

TEST_P(RallyCourt, CallsTheLandingPoint) {
    const LineCase& c = GetParam();
    EXPECT_EQ(TS::ifPlayerOrAIPlayerHitOut({c.x, 0.f, c.z}, c.place), c.out);
    // The one-argument form reads the rally state.
    TennisState::currentState = c.place;
    // Both forms must agree on the same case, including the states in which no point is out.
    EXPECT_EQ(TS::ifPlayerOrAIPlayerHitOut({c.x, 0.f, c.z}), c.out);
}

// The opponent's baseline keeps the 0.11 margin, but the player's at 25.62821 has a slightly wider
// one: 25.74321 is in and 25.75321 is out, so the limit lies between 0.115 and 0.125.
INSTANTIATE_TEST_SUITE_P(
    Edges, RallyCourt,
    testing::Values(
        LineCase{"ToAI_LeftSide109", TennisState::TENNIS_STATE_IS_RUNNING_TO_AI, 4.84f, 5.f, false},
        LineCase{"ToAI_LeftSide111", TennisState::TENNIS_STATE_IS_RUNNING_TO_AI, 4.730587f + 0.111f, 5.f, true},
        LineCase{"ToAI_Baseline109", TennisState::TENNIS_STATE_IS_RUNNING_TO_AI, 0.f, 1.958544f - 0.109f, false},
        LineCase{"ToAI_Baseline111", TennisState::TENNIS_STATE_IS_RUNNING_TO_AI, 0.f, 1.958544f - 0.111f, true},
        LineCase{"ToAI_OwnHalf", TennisState::TENNIS_STATE_IS_RUNNING_TO_AI, 0.f, kNet + 0.01f, true},
        LineCase{"ToMe_Baseline115", TennisState::TENNIS_STATE_IS_RUNNING_TO_ME, 0.f, 25.62821f + 0.115f, false},
        LineCase{"ToMe_Baseline125", TennisState::TENNIS_STATE_IS_RUNNING_TO_ME, 0.f, 25.62821f + 0.125f, true},
        LineCase{"Ready_RightSide111", TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE, -3.58779f - 0.111f, 20.f,
                 true},
        LineCase{"Ready_OnTheNetLine", TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE, 0.f, kNet, false},
        LineCase{"OtherStateNeverOut", TennisState::TENNIS_STATE_PLAYER_HAS_SERVE, 50.f, 50.f, false},
        LineCase{"NullStateNeverOut", TennisState::TENNIS_STATE_NULL, -50.f, -50.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first two points are opposite corners of the box, so a value equal to a bound counts as
// inside; x 5.01 is only about 0.004 past the limit 5.005732.
TEST(TennisSpace, FarOutBoxBoundsAreIn) {
    EXPECT_FALSE(TS::ifTennisLandTooOut({-3.834107f, 0.f, 1.567029f}));
    EXPECT_FALSE(TS::ifTennisLandTooOut({5.005732f, 0.f, 26.21037f}));
    EXPECT_TRUE(TS::ifTennisLandTooOut({5.01f, 0.f, 10.f}));
    EXPECT_TRUE(TS::ifTennisLandTooOut({0.f, 0.f, 26.22f}));
}

TEST(TennisSpace, OpponentDepthsMirrorThePlayersAboutTheNet) {
    const std::pair<float, float> pairs[] = {
        {TS::playerRunToBottomZ, TS::AIRunToBottomZ},
        {TS::playerAfterLandZ, TS::AIplayerAfterLandZ},
        {TS::playerAfterLandOrVolleyZ1, TS::AIplayerAfterLandOrVolleyZ1},
        {TS::playerAfterLandOrVolleyZ2, TS::AIplayerAfterLandOrVolleyZ2},
        {TS::playerVolleyZ, TS::AIplayerVolleyZ},
    };
    for (size_t i = 0; i < std::size(pairs); ++i) EXPECT_NEAR(TS::Mirror(pairs[i].first), pairs[i].second, 2e-4f) << i;
    // 1.93009 is 2 * 13.77915 - 25.62821, whereas the rally cases put the opponent's baseline at
    // 1.958544, so one baseline can't be derived from the other by mirroring.
    EXPECT_NEAR(TS::Mirror(TS::middleBottom.z), 1.93009f, 1e-4f);  // the court is not symmetric
    EXPECT_NEAR(TS::inCourtXMax, 4.052099f, 1e-5f);
}

// Two values are moved off their defaults first, so that the reset has something to undo.
TEST(TennisSpace, ResetRestoresTheMutableValues) {
    TS::game_hit_fail_high.afterLandBestHitHigh = 1.2f;
    TS::playerCurrentStandPosition = TS::PLAYER_STAND_CLOSE_NET_USE_BLOCK;
    TS::ResetStatics();
    EXPECT_FLOAT_EQ(TS::game_hit_fail_high.afterLandBestHitHigh, 1.1f);
    EXPECT_FLOAT_EQ(TS::game_hit_fail_high.serveHitNetLowestHigh, 1.6f);
    EXPECT_FLOAT_EQ(TS::game_hit_fail_high.highestBlockHigh, 2.0f);
    EXPECT_EQ(TS::playerCurrentStandPosition, TS::PLAYER_STAND_BOTTOM_USE_AFTER_LAND);
}

}  // namespace
}  // namespace game
