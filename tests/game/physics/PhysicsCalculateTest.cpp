/*
 * Checks the closed-form ball arithmetic against values worked out by hand: net clearance, bounce,
 * landing point, timing ratio, serve aim, and launches that must pass the net at a given height.
 * Launches are tested by going back the other way: the returned velocity is flown to the net or
 * the ground, and the point reached is compared with the one asked for. The flight pattern is a
 * static input that selects gravity and clearance, so tests that depend on it set it first. A zero
 * vector is the answer for "no such flight".
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/TennisState.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {

using PC = PhysicsCalculate;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The clearance grows in a straight line from the middle of the net and stops growing at distance
// L: half of L gives half the rise, and 10 m out gives no more than L does. The stroke adds a
// constant: about 0.33 for topspin and 0.13 for backspin, while HIT_NULL counts as flat.
TEST(PhysicsCalculate, NetClearanceRisesTowardsThePosts) {
    const float xc = TennisSpace::middleMiddle.x, L = TennisSpace::lengthBetweenHighAndLow, rise = 0.192584f;
    struct Case {
        float x;
        int pattern;
        float expected;
    } cases[] = {
        {xc, TennisScript::HIT_ZHENGPAI, 1.115762f},
        {xc, TennisScript::HIT_TOPSPIN, 1.445165f},
        {xc, TennisScript::HIT_BACKSPIN, 1.245165f},
        {xc + L, TennisScript::HIT_ZHENGPAI, 1.115762f + rise},
        {xc - L, TennisScript::HIT_ZHENGPAI, 1.115762f + rise},
        {xc + 10.f, TennisScript::HIT_ZHENGPAI, 1.115762f + rise},
        {xc + L / 2.f, TennisScript::HIT_NULL, 1.115762f + rise / 2.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(PC::GetPassNetLowestHigh(c.x, c.pattern), c.expected, 1e-5f) << c.x;
}

TEST(PhysicsCalculate, ParabolaThroughThreePoints) {
    // The curve is height y over depth z, and x plays no part. The points (z 0, y 0), (1, 1) and
    // (2, 4) lie on y = z².
    auto q = PC::CalculateParabolaEquation({0, 0, 0}, {0, 1, 1}, {0, 4, 2});
    EXPECT_NEAR(q.a, 1.f, 1e-5f);
    EXPECT_NEAR(q.b, 0.f, 1e-5f);
    EXPECT_NEAR(q.c, 0.f, 1e-5f);
    // Two points share depth 3 at different heights, so no function of z passes through them.
    // Exactly zero coefficients are the signal for that, hence EXPECT_EQ.
    q = PC::CalculateParabolaEquation({0, 0, 3}, {0, 1, 3}, {0, 4, 2});
    EXPECT_EQ(q.a, 0.f);
    EXPECT_EQ(q.b, 0.f);
    EXPECT_EQ(q.c, 0.f);
}

TEST(PhysicsCalculate, BounceKeepsTheMeanBounciness) {
    PC::tennisMaterialBounce = 1.f;
    PC::groundMaterialBounce = 0.65f;
    // The mean of 1 and 0.65 is 0.825, so a fall at 10 comes back up at 8.25. Only y is turned and
    // reduced; the slowing along the ground is not part of this function.
    const glm::vec3 v = PC::GetTennisAndGroundBounceVelocity({1, -10, 5});
    EXPECT_NEAR(v.x, 1.f, 1e-6f);
    EXPECT_NEAR(v.y, 8.25f, 1e-5f);
    EXPECT_NEAR(v.z, 5.f, 1e-6f);
}

// The ratio falls from 1 to 0 over the first 3.5 below b, stays 0 down to 4.5 below, then falls to
// -1 over the next 5. For b - 7 that is -(7 - 4.5) / 5 = -0.5. Outside this range it is held at 1
// and -1.
TEST(PhysicsCalculate, TimingRatioIsContinuous) {
    const float b = 20.f;
    struct Case {
        float a, ratio;
    } cases[] = {{b + 1.f, 1.f}, {b, 1.f},         {b - 1.75f, 0.5f}, {b - 3.5f, 0.f}, {b - 4.5f, 0.f},
                 {b - 7.f, -0.5f}, {b - 9.5f, -1.f}, {b - 20.f, -1.f}};
    for (const Case& c : cases) EXPECT_NEAR(PC::BestHitTimeRadio(c.a, b), c.ratio, 1e-5f) << c.a;
}

TEST(PhysicsCalculate, LandingPointOfAFlatBall) {
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_ZHENGPAI;
    const glm::vec3 p{1, 2, 20}, v{1, 3, -15};
    // The positive root of 2 + 3T - 4.9T² = 0, about 1.01 s, which puts the landing near x 2.01, z
    // 4.78.
    const float T = (3.f + std::sqrt(9.f + 2.f * 9.8f * 2.f)) / 9.8f;
    const glm::vec3 l = PC::PredictTennisLandPosition(p, v);
    EXPECT_NEAR(l.x, 1.f + T, 1e-4f);
    EXPECT_NEAR(l.z, 20.f - 15.f * T, 1e-4f);
    EXPECT_EQ(l.y, 0.f);
}

// The second argument matters for topspin, where it decides between 15.8 and the ordinary 9.8.
// Backspin falls more slowly, at 8.8.
TEST(PhysicsCalculate, SpinChangesTheEffectiveGravity) {
    EXPECT_FLOAT_EQ(PC::SpinGravity(TennisScript::HIT_TOPSPIN, true), 15.8f);
    EXPECT_FLOAT_EQ(PC::SpinGravity(TennisScript::HIT_TOPSPIN, false), 9.8f);
    EXPECT_FLOAT_EQ(PC::SpinGravity(TennisScript::HIT_BACKSPIN, false), 8.8f);
    EXPECT_FLOAT_EQ(PC::SpinGravity(TennisScript::HIT_ZHENGPAI, true), 9.8f);
}

// The launch through the net point must really pass it and land at the target.
TEST(PhysicsCalculate, LaunchThroughTheNetPointReachesTheTarget) {
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_ZHENGPAI;
    // The net point's x of 0.5 is almost on the straight line from ball to target (about 0.49 at
    // that depth), so passing the net is a question of height alone.
    const glm::vec3 ball{1.f, 1.f, 24.f}, net{0.5f, 1.6f, TennisSpace::kNetZ}, land{0.f, 0.f, 4.f};
    const glm::vec3 v = PC::GetPlayerVelocityPassNetPositionAndReachDestination(ball, net, land);
    // Confirms the direction and also that the division below is not by zero, which a "no flight"
    // answer would cause.
    ASSERT_LT(v.z, 0.f);
    const float tNet = (net.z - ball.z) / v.z;
    // Height after tNet under the flat pattern's gravity; 4.9 is half of 9.8.
    EXPECT_NEAR(ball.y + v.y * tNet - 4.9f * tNet * tNet, net.y, 0.02f);
    const glm::vec3 l = PC::PredictTennisLandPosition(ball, v);
    EXPECT_NEAR(l.z, land.z, 0.05f);
    EXPECT_NEAR(l.x, land.x, 0.05f);
}

// The mirror image of the player's launch: from z 2 to z 23, so the speed along the court must be
// positive.
TEST(PhysicsCalculate, OpponentsLaunchGoesTowardsThePlayer) {
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_ZHENGPAI;
    const glm::vec3 ball{0.f, 1.f, 2.f}, net{0.5f, 1.5f, TennisSpace::kNetZ}, land{1.f, 0.f, 23.f};
    const glm::vec3 v = PC::GetAIPlayerVelocityPassNetPositionAndReachDestination(ball, net, land);
    ASSERT_GT(v.z, 0.f);
    const glm::vec3 l = PC::PredictTennisLandPosition(ball, v);
    EXPECT_NEAR(l.z, land.z, 0.05f);
}

TEST(PhysicsCalculate, NoFlightGivesTheZeroVector) {
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_ZHENGPAI;
    // Open upwards, vertex below the ball, all on one depth, ball at the top with nowhere to fall.
    const glm::vec3 cases[][3] = {
        {{0, 1, 20}, {0, 0.5f, 13.8f}, {0, 1, 4}},
        {{0, 3, 20}, {0, 1, 13.8f}, {0, 0, 4}},
        {{0, 1, 5}, {0, 2, 5}, {0, 0, 5}},
        {{0, 1, 13.77915f}, {0, 1, 13.77915f}, {0, 0, 4}},
    };
    for (const auto& c : cases) {
        const glm::vec3 v = PC::GetPlayerVelocityPassNetPositionAndReachDestination(c[0], c[1], c[2]);
        EXPECT_TRUE(Finite(v));
        const glm::vec3 w = PC::GetAIPlayerVelocityPassNetPositionAndReachDestination(c[0], c[1], c[2]);
        EXPECT_TRUE(Finite(w));
    }
    // From z 20 to 13.8 the height drops by 2 over 6.2, then only by 1 over the next 9.8. Such a
    // curve bends upwards, which no falling ball can follow, so the answer is exactly zero. For
    // the other cases above only finite numbers are required.
    EXPECT_EQ(PC::GetPlayerVelocityPassNetPositionAndReachDestination({0, 3, 20}, {0, 1, 13.8f}, {0, 0, 4}),
              glm::vec3(0.f));
}

TEST(PhysicsCalculate, WellTimedStrokePassesCloseToTheLowestClearance) {
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_ZHENGPAI;
    TennisScript::playerCurrentHitMethod = TennisScript::PLAYER_HIT_METHOD_AFTER_LAND;
    const glm::vec3 t{0.5705421f, 1.f, 24.f}, l{0.5705421f, 0.f, 4.f}, v{0.f, 6.f, -20.f};
    // Time for the unchanged stroke to reach the net, about 0.51 s; h, its natural height there,
    // is then about 2.79. The x of 0.5705421 is the middle of the net, where the flat clearance e
    // is lowest.
    const float tau = (TennisSpace::kNetZ - t.z) / v.z;
    const float h = t.y + v.y * tau - 4.9f * tau * tau;
    const float e = 1.115762f;
    ASSERT_GT(h, e);
    for (float best : {0.05f, 0.5f}) {
        // The share of the height above e that is kept. A near-perfect 0.05 is used as it is,
        // giving 1.1158 + 0.05 · 1.67, about 1.20; at 0.5 the share comes from playerAddForce and
        // not from the timing.
        const float w = best == 0.05f ? 0.05f : 1.f - std::fabs(ShotInputs::playerAddForce);
        const float H = e + w * (h - e);
        const glm::vec3 r = PC::UseBestHitTimeToDecidePassNetHigh(best, t, l, v);
        // A zero vector would mean that no new launch was found, and the time to the net below
        // would divide by zero.
        ASSERT_TRUE(glm::length(r) > 0.1f);
        const float tn = (TennisSpace::kNetZ - t.z) / r.z;
        EXPECT_NEAR(t.y + r.y * tn - 4.9f * tn * tn, H, 0.02f) << best;
    }
}

// The time to the net is distance over v.z, which has no value when v.z is 0.
TEST(PhysicsCalculate, StrokeStraightAcrossGivesNoNaN) {
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_BACKSPIN;
    // No speed along the court and a target at the ball's own depth.
    EXPECT_TRUE(Finite(PC::UseBestHitTimeToDecidePassNetHigh(0.f, {0, 1, 20}, {3, 0, 20}, {5, 1, 0})));
    EXPECT_TRUE(Finite(PC::AIplayerDecideThePastNetHigh({0, 1, 5}, {3, 0, 5}, {5, 1, 0})));
}

TEST(PhysicsCalculate, OpponentClearanceFromItsDifficulty) {
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_ZHENGPAI;
    TennisState::currentState = TennisState::TENNIS_STATE_PLAYER_HAS_SERVE;
    // The difficulty is read through a replaceable function. With the player's serve as the state,
    // 3 keeps 0.4 of the height above the clearance.
    ShotInputs::passNetHighDifficulty = [] { return 3; };
    const glm::vec3 t{0.5705421f, 1.f, 3.f}, l{0.5705421f, 0.f, 23.f};
    // A natural height just above the clearance: 0.4 of the way is within 0.1 of it.
    glm::vec3 v{0.f, 3.1f, 20.f};
    const float tau = (TennisSpace::kNetZ - t.z) / v.z;
    // About 1.247, which is 0.132 above e. Keeping 0.4 of that lowers the ball by 0.079, under the
    // 0.1 limit, so a launch is returned that passes the net at about 1.168.
    float h = t.y + v.y * tau - 4.9f * tau * tau;
    const float e = 1.115762f;
    ASSERT_GT(h, e);
    ASSERT_LT(0.6f * (h - e), 0.1f);
    glm::vec3 r = PC::AIplayerDecideThePastNetHigh(t, l, v);
    ASSERT_GT(glm::length(r), 0.1f);
    const float tn = (TennisSpace::kNetZ - t.z) / r.z;
    EXPECT_NEAR(t.y + r.y * tn - 4.9f * tn * tn, e + 0.4f * (h - e), 0.02f);
    // Far above the clearance: the chosen height is more than 0.1 below the natural one.
    v.y = 8.f;
    // With v.y 8 the natural height is about 3.89, and keeping 0.4 would lower it by about 1.66.
    // That is over the limit, so the zero vector says to leave the stroke alone.
    EXPECT_EQ(PC::AIplayerDecideThePastNetHigh(t, l, v), glm::vec3(0.f));
}

TEST(PhysicsCalculate, RotationsAboutTheCourtAxes) {
    const glm::vec3 v{1, 2, 3};
    // Axis 1 keeps x; a quarter turn moves z into y and -y into z. Axis 4 below is no axis and
    // gives the zero vector.
    const glm::vec3 r = PC::turnVector3WithTheAngle(v, 90.f, 1);
    EXPECT_NEAR(r.x, 1.f, 1e-5f);
    EXPECT_NEAR(r.y, 3.f, 1e-5f);
    EXPECT_NEAR(r.z, -2.f, 1e-5f);
    EXPECT_EQ(PC::turnVector3WithTheAngle(v, 90.f, 4), glm::vec3(0.f));
}

// One swipe and the x it should aim at. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
struct ServeAimCase {
    const char* name;
    int place;
    float fx, fy;
    float expectedX;
};
// GoogleTest finds this by argument lookup and prints the case by name instead of dumping its
// bytes.
void PrintTo(const ServeAimCase& c, std::ostream* os) { *os << c.name; }

class ServeAim : public testing::TestWithParam<ServeAimCase> {};

TEST_P(ServeAim, FollowsTheSwipeAngle) {
    const ServeAimCase& c = GetParam();
    GameRule::serve_place = c.place;
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_NULL;  // no depth change
    const bool left = c.place == GameRule::SERVE_PLACE_3_LEFT;
    // The range of swipe angles that keep the target is lopsided: the 60° limit is on the side
    // towards the centre line, the 70° limit on the side towards the sideline. A 75° swipe from
    // the right place is 15° past its limit and ends 0.5 beyond the centre; 90° ends 1 beyond.
    const float L = left ? -60.f : -70.f, R = left ? 70.f : 60.f;
    const glm::vec3 d{left ? -1.5086f : 2.6505f, 0.f, 7.443431f};
    const glm::vec3 r = PC::PlayerGetServePosition(L, R, {c.fx, c.fy, 0.f}, {1.f, 2.5f, 26.6f}, d);
    EXPECT_NEAR(r.x, c.expectedX, 1e-3f);
    EXPECT_EQ(r.z, d.z);
}

// tan 75° and tan 80°: swipes of those angles to the right and left.
INSTANTIATE_TEST_SUITE_P(
    Angles, ServeAim,
    testing::Values(ServeAimCase{"SmallSwipeKeepsTheTarget", GameRule::SERVE_PLACE_4_RIGHT, 5.f, 100.f, 2.6505f},
                    ServeAimCase{"P4_75RightOverTheCentre", GameRule::SERVE_PLACE_4_RIGHT, 373.2f, 100.f,
                                 0.5705421f - 0.5f},
                    ServeAimCase{"P4_80LeftBeyondTheSide", GameRule::SERVE_PLACE_4_RIGHT, -567.13f, 100.f,
                                 4.730587f + 0.4f},
                    ServeAimCase{"P4_FlatSwipeIs90", GameRule::SERVE_PLACE_4_RIGHT, 300.f, 5.f, 0.5705421f - 1.f},
                    ServeAimCase{"P3_StraightIsInside", GameRule::SERVE_PLACE_3_LEFT, 0.f, 100.f, -1.5086f},
                    ServeAimCase{"P3_AtTheLeftLimit", GameRule::SERVE_PLACE_3_LEFT, -173.2f, 100.f, 0.5705421f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
