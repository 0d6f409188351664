/*
 * Strikes the ball in flight and checks where it comes down, whether the net holds it and how spin
 * and the court's limits act on it. The stroke and serve tests set the direction of play and the
 * match state, place the ball, strike, and compare the first floor contact with a predicted point
 * or a target. Predictions are taken before any frame runs, while the ball is still at the point
 * of contact. Larger z is the player's side and smaller z the opponent's, with TennisSpace::kNetZ
 * between them.
 */
#include <cmath>

#include "CourtFixture.h"

namespace game {
namespace {

class Flight : public test_support::CourtFixture {
protected:
    // Runs until the first floor contact and returns where it was.
    glm::vec3 FirstBounce() {
        GroundCollisionPlane001::collisionEnbale = true;
        RunUntilLineCalls(1);
        // EXPECT is used because ASSERT can't stand in a function that returns a value. After a
        // timeout the test goes on with whatever point collisionPoint last held.
        EXPECT_EQ(LineCalls().size(), 1u);
        return GroundCollisionPlane001::collisionPoint;
    }
    // Distance over the floor only; height is ignored so that a contact point slightly above or
    // below the predicted one doesn't count as a miss.
    static float Ground(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
};

struct StrokeCase {
    const char* name;
    int pattern;
    float swipeX, swipeY;
    float length;
    bool up;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StrokeCase. Failures then show the name of the case.
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class PlayerStroke : public Flight, public testing::WithParamInterface<StrokeCase> {};

TEST_P(PlayerStroke, LandsWhereThePlannerPredicts) {
    const StrokeCase& c = GetParam();
    GameControl::SetTennisIsRunningToAIPlayer();
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
    TennisScript::playerCurrentHitMethod = TennisScript::PLAYER_HIT_METHOD_AFTER_LAND;
    GameLogic::finger_para.direction = {c.swipeX, c.swipeY, 0.f};
    GameLogic::finger_para.actualLength = c.length;
    GameLogic::finger_para.touchTime = 0.2f;
    GameLogic::finger_para.fingerTouchUp = c.up;
    // Kept consistent with the length and touch time above: 1.6 over 0.2 s gives 8.
    GameLogic::finger_para.speed = c.length / 0.2f;
    // Met rising after its bounce, at the usual contact height.
    Place({1.f, 1.1f, 24.5f}, {0.3f, 3.f, 14.f});
    const glm::vec3 launch = PlayerStrike(c.pattern);
    // At an angle of 1 or less PlayerStrike leaves out the rebound term, and the case would no
    // longer cover the full stroke.
    ASSERT_GT(TennisHitForce::playerRacketAngle, 1.f);
    const glm::vec3 predicted = TennisHitForce::GetLandPositionWithVelocity(launch, ball->position(), true);
    const glm::vec3 landed = FirstBounce();
    EXPECT_LT(Ground(landed, predicted), 0.5f) << "landed " << landed.x << "," << landed.z << " predicted "
                                               << predicted.x << "," << predicted.z;
    EXPECT_LT(landed.z, TennisSpace::kNetZ);
}

// Backspin is the one pattern here that takes the net correction whatever the timing. The lambda
// turns each name into part of the test's name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PlayerStroke,
                         testing::Values(StrokeCase{"Flat", TennisScript::HIT_ZHENGPAI, 0.f, 300.f, 1.6f, true},
                                         StrokeCase{"FlatCross", TennisScript::HIT_ZHENGPAI, -150.f, 300.f, 1.6f, true},
                                         StrokeCase{"Topspin", TennisScript::HIT_TOPSPIN, 60.f, 300.f, 1.2f, true},
                                         StrokeCase{"Slice", TennisScript::HIT_BACKSPIN, 40.f, 300.f, 2.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class OpponentStroke : public Flight, public testing::WithParamInterface<int> {};

TEST_P(OpponentStroke, LandsWhereThePlannerPredicts) {
    const int pattern = GetParam();
    GameControl::SetTennisIsRunningToPlayer();
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    TennisScript::AIplayerCurrentHitMethod = TennisScript::AIPLAYER_HIT_METHOD_AFTER_LAND;
    Place({0.f, 1.2f, 2.5f}, {0.f, 4.f, -14.f});
    const glm::vec3 launch = AIStrike(pattern, {1.f, 0.f, 22.f});
    ASSERT_GT(TennisHitForce::AIPlayerRacketAngle, 1.f);
    // The landing is compared with the prediction, not with the target given to AIStrike, since
    // the net correction may replace the force that was aimed at the target.
    const glm::vec3 predicted = TennisHitForce::GetLandPositionWithVelocity(launch, ball->position(), true);
    const glm::vec3 landed = FirstBounce();
    EXPECT_LT(Ground(landed, predicted), 0.5f);
    EXPECT_GT(landed.z, TennisSpace::kNetZ);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpponentStroke,
                         testing::Values(TennisScript::HIT_ZHENGPAI, TennisScript::HIT_TOPSPIN,
                                         TennisScript::HIT_BACKSPIN));

class PlayerServe : public Flight, public testing::WithParamInterface<int> {};

TEST_P(PlayerServe, LandsWhereThePlannerPredicts) {
    const int pattern = GetParam();
    GameRule::serve_place = GameRule::SERVE_PLACE_3_LEFT;
    GameControl::SetTennisIsRunningToAIPlayer();
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    // Met at the top of the toss.
    Place({1.57f, 2.071669f + 25.f / 19.6f, 26.62288f}, {0.f, 0.f, 0.f});
    // The serve goes towards smaller z, so adding 0.5 moves the aim half a metre back towards the
    // net.
    const glm::vec3 destination = GameRule::GetDestinationPoint() + glm::vec3(0.f, 0.f, 0.5f);
    const glm::vec3 launch = PlayerStrike(pattern, destination);
    ASSERT_GT(TennisHitForce::playerRacketAngle, 1.f);
    const glm::vec3 predicted = TennisHitForce::GetLandPositionWithVelocity(launch, ball->position(), true);
    const glm::vec3 landed = FirstBounce();
    EXPECT_LT(Ground(landed, predicted), 0.5f);
    // Being near the prediction is not enough for a serve: the contact point must also pass the
    // game's own serve check.
    EXPECT_FALSE(TennisSpace::ifPlayerOrAIPlayerServeOut(landed));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerServe,
                         testing::Values(TennisScript::HIT_SERVE_ZHENGPAI, TennisScript::HIT_SERVE_BACKSPIN));

class OpponentServe : public Flight, public testing::WithParamInterface<int> {};

TEST_P(OpponentServe, LandsOnItsTarget) {
    GameRule::serve_place = GameRule::SERVE_PLACE_1_RIGHT;
    GameControl::SetTennisIsRunningToPlayer();
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
    TennisScript::SetCurrentHitMethod(TennisScript::HIT_NULL);
    // Struck 0.3 s after the toss, still rising.
    Place({1.57f, 3.28f, 0.921953f}, {0.5f, 2.56f, 0.f});
    const glm::vec3 target{-1.5f, 0.f, 19.f};
    // This serve skips AIStrike and its corrections: one call gives the whole force. The landing
    // is therefore held against the target itself, and the returned launch velocity is not needed.
    ApplyForce(TennisHitForce::getForceToArriveDes(*ball, target, GetParam(), kDt));
    const glm::vec3 landed = FirstBounce();
    EXPECT_LT(Ground(landed, target), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpponentServe,
                         testing::Values(TennisScript::HIT_FAQIU1, TennisScript::HIT_FAQIU2, TennisScript::HIT_FAQIU3,
                                         TennisScript::HIT_FAQIU4));

class FastBall : public Flight, public testing::WithParamInterface<float> {};

// Both directions, at heights all over the net's face.
TEST_P(FastBall, NeverPassesTheNet) {
    const float y = GetParam();
    GroundCollisionPlane001::collisionEnbale = false;
    GameControl::SetTennisIsRunningToAIPlayer();
    // At 50 m/s the ball would travel about 25 m in the 30 frames, far past the net, and more than
    // 0.8 m in a single frame. A check of positions once a frame could miss the net altogether.
    Place({0.f, y, 16.f}, {0.3f, 0.f, -50.f});
    // Place has just switched gravity on; without it the ball meets the net at the height under
    // test.
    ball->useGravity = false;
    test::RunFrames(30);
    EXPECT_GT(ball->position().z, TennisSpace::kNetZ) << y;
    // The direction of play is turned round before the second shot, which comes from the other
    // side and at another x.
    GameControl::SetTennisIsRunningToPlayer();
    Place({-2.f, y, 10.f}, {0.f, 0.f, 50.f});
    ball->useGravity = false;
    test::RunFrames(30);
    EXPECT_LT(ball->position().z, TennisSpace::kNetZ) << y;
}

INSTANTIATE_TEST_SUITE_P(Heights, FastBall, testing::Values(0.05f, 0.3f, 0.6f, 0.89f, 0.92f, 0.97f));

TEST_F(Flight, SpinForcesActAsThePatternSays) {
    GameControl::SetTennisIsRunningToAIPlayer();
    TennisScript::SetCurrentHitMethod(TennisScript::HIT_TOPSPIN);
    EXPECT_EQ(TennisScript::SpinForce(TennisScript::HIT_TOPSPIN, 13.78f, false), glm::vec3(0.f));
    // With the last argument false, topspin pulls down only once z is below the net; with true it
    // does so at 13.78, on the other side. Backspin lifts by 1 and the flat stroke has no spin
    // force.
    EXPECT_EQ(TennisScript::SpinForce(TennisScript::HIT_TOPSPIN, 13.7f, false), glm::vec3(0.f, -6.f, 0.f));
    EXPECT_EQ(TennisScript::SpinForce(TennisScript::HIT_TOPSPIN, 13.78f, true), glm::vec3(0.f, -6.f, 0.f));
    EXPECT_EQ(TennisScript::SpinForce(TennisScript::HIT_BACKSPIN, 20.f, false), glm::vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(TennisScript::SpinForce(TennisScript::HIT_ZHENGPAI, 5.f, false), glm::vec3(0.f));
    // Through the body: past the net a topspin ball falls 6 m/s² faster.
    GroundCollisionPlane001::collisionEnbale = false;
    // High enough to stay clear of the floor, with just enough speed to point towards the
    // opponent's side while z stays near 10.
    Place({0.f, 20.f, 10.f}, {0.f, 0.f, -0.001f});
    const float before = ball->velocity.y;
    test::RunFrames(3);  // two or three steps
    // The number of physics steps in three frames can vary, so it is recovered from the speed
    // lost, at 9.8 + 6 = 15.8 m/s² a step. Under plain gravity three steps would lose 29.4 * kDt,
    // which rounds to 2 steps and 31.6 * kDt, and the check below would fail.
    const int steps = static_cast<int>(std::lround((before - ball->velocity.y) / (15.8f * kDt)));
    EXPECT_NEAR(ball->velocity.y, before - steps * 15.8f * kDt, 1e-3f);
}

TEST_F(Flight, BallSinkingBelowTheFloorIsLiftedAndAFarBallStops) {
    GroundCollisionPlane001::collisionEnbale = false;
    ball->SetPosition({0.f, -0.5f, 10.f});
    // Gravity is off and the velocity zero, so only the game's own lift can bring the ball from
    // -0.5 up to 0.2.
    ball->useGravity = false;
    ball->velocity = glm::vec3(0.f);
    test::RunFrames(1);
    EXPECT_FLOAT_EQ(ball->position().y, 0.2f);
    GameControl::gameOver = false;
    // From 3 m up the ball can't fall to the floor within one frame, so a height of exactly 0
    // shows that it was put there when it was stopped.
    Place({0.f, 3.f, 36.5f}, {0.f, 0.f, 20.f});
    test::RunFrames(1);
    EXPECT_EQ(ball->velocity, glm::vec3(0.f));
    EXPECT_FLOAT_EQ(ball->position().y, 0.f);
}

}  // namespace
}  // namespace game
