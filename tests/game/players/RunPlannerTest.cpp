/*
 * Checks the movement and stroke arithmetic of RunPlanner on plain numbers, with no scene or frame
 * loop behind it. Runs and ball arrivals go through tables: a row becomes the parameter, and one
 * test body feeds it to the planner and compares the result with the row's expected values. Jumps,
 * spare time and stroke choice have short tests of their own, aimed at limits and zero divisors.
 * The run tests share the sides and speeds declared first, so changing those can shift the table's
 * expected values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/players/RunPlanner.h"

namespace game {
namespace {

using R = RunPlanner;
// The second number is the distance under which a side stands: the player stays put at 0.39, while
// the opponent, with 0.3, already runs at 0.35.
constexpr R::Side kPlayer{1.f, 0.4f, 0.3f};
constexpr R::Side kAI{-1.f, 0.3f, 0.2f};
constexpr R::Speeds kSpeeds{4.8f, 3.5f, 4.f};

struct RunCase {
    const char* name;
    R::Side side;
    glm::vec3 d;  // destination - body
    int state;
    bool standing;
    float aroundAngle;
    float speed;  // length of the run velocity (0 for a stand)
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RunCase; a failure then prints the name and not raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class PlanRun : public testing::TestWithParam<RunCase> {};

TEST_P(PlanRun, DirectionSpeedAndFacing) {
    const RunCase& c = GetParam();
    const R::Run run = R::PlanRun(c.d, c.side, kSpeeds);
    EXPECT_EQ(run.state, c.state);
    EXPECT_EQ(run.standing, c.standing);
    EXPECT_NEAR(run.aroundAngle, c.aroundAngle, 1e-3f);
    if (c.standing) {
        EXPECT_FLOAT_EQ(run.allRuntime, 0.06f);
        EXPECT_EQ(run.velocity, glm::vec3(0.f));
        return;
    }
    // Going backward, the expected speed is that of the depth part alone, and the sideways part is
    // added so that both finish together. For d = (0.29, 0, 2) the depth takes 2 / 4 = 0.5 s,
    // sideways is 0.29 / 0.5 = 0.58, and the full length of about 4.04 would miss the expected 4.
    EXPECT_NEAR(std::fabs(run.velocity.z) > 0.f && c.state == R::TOWARDS_BACKWARD ? std::fabs(run.velocity.z)
                                                                                 : glm::length(run.velocity),
                c.speed, 1e-3f);
    // A run ends on the destination, except a straight forward run, which
    // takes no sideways part.
    if (c.state == R::TOWARDS_FORWARD) return;
    const glm::vec3 end = run.velocity * run.allRuntime;
    EXPECT_NEAR(end.x, c.d.x, 1e-3f) << c.name;
    EXPECT_NEAR(end.z, c.d.z, 1e-3f) << c.name;
}

// PlayerSidewaysWithSomeDepth covers 2 at 4.8 in about 0.417 s, so its 0.25 of depth needs 0.6 and
// the whole velocity is about 4.84. The opponent with the same offset runs diagonally instead:
// atan(0.125) is about 7.1 degrees, so it turns by about 82.9 and keeps a total of 4.8.
INSTANTIATE_TEST_SUITE_P(
    Runs, PlanRun,
    testing::Values(
        // The player's half: the net is towards -z, +x is on the left hand.
        RunCase{"PlayerStandsBelow04", kPlayer, {0.39f, 0.f, 0.f}, R::TOWARDS_FORWARD, true, 0.f, 0.f},
        RunCase{"PlayerForwardNoSideways", kPlayer, {0.29f, 0.f, -2.f}, R::TOWARDS_FORWARD, false, 0.f, 4.8f},
        RunCase{"PlayerBackwardArrivesTogether", kPlayer, {0.29f, 0.f, 2.f}, R::TOWARDS_BACKWARD, false, 0.f, 4.f},
        RunCase{"PlayerSidestep", kPlayer, {-0.9f, 0.f, 0.f}, R::TOWARDS_RIGHT, false, 0.f, 3.5f},
        RunCase{"PlayerLongSideways", kPlayer, {-1.5f, 0.f, 0.f}, R::TOWARDS_LETF_OR_RIGHT_OR_BACKWORD, false, 90.f,
                4.8f},
        RunCase{"PlayerLongSidewaysLeft", kPlayer, {1.5f, 0.f, 0.f}, R::TOWARDS_LETF_OR_RIGHT_OR_BACKWORD, false, -90.f,
                4.8f},
        RunCase{"PlayerSidewaysWithSomeDepth", kPlayer, {2.f, 0.f, 0.25f}, R::TOWARDS_LETF_OR_RIGHT_OR_BACKWORD, false,
                -90.f, 4.8f * std::sqrt(1.f + 0.25f * 0.25f / 4.f)},
        RunCase{"PlayerDiagonalRightForward", kPlayer, {-2.f, 0.f, -2.f}, R::TOWARDS_RIGHT_FORWARD, false, 45.f, 4.8f},
        // The opponent's half, mirrored.
        RunCase{"OpponentRunsAt035", kAI, {0.35f, 0.f, 0.f}, R::TOWARDS_RIGHT, false, 0.f, 3.5f},
        RunCase{"OpponentStandsBelow03", kAI, {0.29f, 0.f, 0.f}, R::TOWARDS_FORWARD, true, 0.f, 0.f},
        RunCase{"OpponentDiagonalWithSomeDepth", kAI, {2.f, 0.f, 0.25f}, R::TOWARDS_RIGHT_FORWARD, false,
                std::atan(0.125f) * -57.29578f + 90.f, 4.8f},
        RunCase{"OpponentBackwardArrivesTogether", kAI, {0.2f, 0.f, -3.f}, R::TOWARDS_BACKWARD, false, 0.f, 4.f},
        RunCase{"OpponentForward", kAI, {0.2f, 0.f, 3.f}, R::TOWARDS_FORWARD, false, 0.f, 4.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanRun, ForwardRunHasNoSidewaysPart) {
    const R::Run run = R::PlanRun({0.29f, 0.f, -2.f}, kPlayer, kSpeeds);
    // The table's length check would let a sideways part of 0.09 through, because the length would
    // then still be within 0.001 of 4.8, so zero is asked for exactly here.
    EXPECT_EQ(run.velocity.x, 0.f);
}

TEST(PlanRun, DegenerateSpeedsGiveAFiniteRun) {
    // With all speeds at 0, dividing distance by speed would give infinity; the plan has to come
    // back with a run time of 0.
    const R::Run run = R::PlanRun({-2.f, 0.f, -2.f}, kPlayer, {0.f, 0.f, 0.f});
    EXPECT_TRUE(std::isfinite(run.allRuntime));
    EXPECT_EQ(run.allRuntime, 0.f);
}

// The spare-time and arrival estimates never hand out an infinite or
// undefined wait, whatever the ball does.
struct ArrivalCase {
    const char* name;
    glm::vec3 P, V;
    bool afterLand, bounced, overFarHalf;
    float expected;  // < 0: only finite and not negative-infinite
};
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class Arrival : public testing::TestWithParam<ArrivalCase> {};

TEST_P(Arrival, IsFinite) {
    const ArrivalCase& c = GetParam();
    R::ArrivalInput in;
    in.P = c.P;
    in.V = c.V;
    in.zd = 22.f;
    in.afterLand = c.afterLand;
    in.bounced = c.bounced;
    in.overFarHalf = c.overFarHalf;
    in.bounceKeep = 0.8f;
    in.braking = 5.f;
    in.gravity = 9.8f;
    in.landing = {0.f, 0.f, 18.f};
    const float t = R::ArrivalTime(in);
    EXPECT_TRUE(std::isfinite(t));
    if (c.expected >= 0.f) {
        EXPECT_NEAR(t, c.expected, 1e-4f);
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Volley has 22 - 12 = 10 to cover at 10 per second, hence 1 s. NaN needs a row of its own because
// an ordered comparison with it is false, so an ordinary range test can let it pass.
INSTANTIATE_TEST_SUITE_P(
    Flights, Arrival,
    testing::Values(ArrivalCase{"Volley", {0, 1, 12}, {0, 0, 10}, false, false, false, 1.f},
                    ArrivalCase{"VolleyNoDepthSpeed", {0, 1, 12}, {1, 0, 0}, false, false, false, 0.f},
                    ArrivalCase{"BouncedNoDepthSpeed", {0, 1, 20}, {0, 1, 0}, true, true, false, 0.f},
                    ArrivalCase{"FarHalfNoDepthSpeed", {0, 1, 10}, {0, 0, 0}, true, false, true, 0.f},
                    ArrivalCase{"NearHalfNoDepthSpeed", {0, 1, 16}, {0, -2, 0}, true, false, false, -1.f},
                    ArrivalCase{"BallBelowFloor", {0, -1, 16}, {0, -2, 10}, true, false, false, -1.f},
                    ArrivalCase{"NotANumber", {kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}, true, false, false, 0.f},
                    ArrivalCase{"Infinite", {0, 1, 16}, {0, kInf, kInf}, true, false, false, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpareTime, GuardsTheDivisions) {
    EXPECT_EQ(R::SpareTime(10.f, 0.f, {0, 0, 20}, {0, 0, 20}, 4.8f), 0.f);
    EXPECT_EQ(R::SpareTime(10.f, 10.f, {0, 0, 20}, {1, 0, 20}, 0.f), 0.f);
    EXPECT_EQ(R::SpareTime(kNaN, 10.f, {0, 0, 20}, {1, 0, 20}, 4.8f), 0.f);
    // 1 s until the ball, 0.5 s of running: 0.5 s to spare.
    EXPECT_NEAR(R::SpareTime(10.f, 10.f, {0, 0, 20}, {2.4f, 0, 20}, 4.8f), 0.5f, 1e-5f);
}

// Two-handed only with more than the threshold to spare.
TEST(ChooseStroke, TwoHandsNeedSpareTime) {
    const R::Situate o{{0.2f, 3.3f, 0}, {-0.2f, 2.6f, 0}, {1, 1.5f, 0},   {1.2f, 1.3f, 0},
                       {-1, 1.6f, 0},   {-0.8f, 1.3f, 0}, {1, 1.3f, 0}, {-1.05f, 1.3f, 0}};
    const R::StrokeInput forehand{1, {-1.f, 1.3f, 22.f}, 0.f, 1.f, &o, 0.35f, 0.35f};
    // A spare time equal to the 0.35 threshold still gives the one-handed stroke, so the
    // comparison has to stay strict.
    EXPECT_EQ(R::ChooseStroke(forehand, [](const glm::vec3&) { return 0.35f; }).mode, R::MODE_RIGHT_HAND_AFTER_LAND);
    EXPECT_EQ(R::ChooseStroke(forehand, [](const glm::vec3&) { return 0.36f; }).mode,
              R::MODE_DOUBLE_RIGHT_HAND_AFTER_LAND);
    const R::Stroke s = R::ChooseStroke(forehand, [](const glm::vec3&) { return 0.f; });
    // The contact at x = -1 minus the offset of -0.8 in o puts the feet at -0.2; the contact
    // height of 1.3 must not carry over into the destination.
    EXPECT_NEAR(s.destination.x, -0.2f, 1e-5f);
    EXPECT_EQ(s.destination.y, 0.f);
}

TEST(ChooseStroke, ContactInLineIsAForehandOnBothSides) {
    // The difference of the first two numbers times the sign is 0 here and 0.5 in the two backhand
    // cases, so a zero must not count as a backhand.
    EXPECT_FALSE(R::IsBackhand(1.f, 1.f, 1.f));
    EXPECT_FALSE(R::IsBackhand(1.f, 1.f, -1.f));
    EXPECT_TRUE(R::IsBackhand(1.5f, 1.f, 1.f));   // the player's left hand is +x
    EXPECT_TRUE(R::IsBackhand(0.5f, 1.f, -1.f));  // the opponent's is -x
}

// However low the ball, the feet never go below the floor.
TEST(PlanJump, NeverBelowTheFloor) {
    const R::Jump j = R::PlanJump({1.f, 0.f, 26.f}, {0.5f, -2.f, -0.3f}, 0.3f, 0.7f);
    EXPECT_GE(j.up.y * j.upTime, 0.f);
    // The sideways parts of the way up and the way down cancel, so the jump ends at the x where it
    // began.
    EXPECT_NEAR(j.up.x * j.upTime + j.down.x * j.downTime, 0.f, 1e-6f);
    const R::Jump none = R::PlanJump({1.f, 0.f, 26.f}, {0.5f, 1.f, 0.f}, 0.f, 0.7f);
    EXPECT_EQ(none.upTime, 0.f);
}

}  // namespace
}  // namespace game
