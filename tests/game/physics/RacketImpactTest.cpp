/*
 * Checks the racket contact formulas against numbers worked out by hand: how a face turns a ball,
 * how it passes on a push, and which launch velocity carries a serve to its target. The contact
 * formulas return forces, so a force is turned into a velocity over one 0.02 s step before it is
 * compared. Player and opponent have mirrored formulas, the player sending the ball towards -z and
 * the opponent towards +z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {

using THF = TennisHitForce;
constexpr float kDt = 0.02f;

// The velocity after one step of constant force, without gravity. A force of -2000 on 1 kg gives
// -2000 · 0.02 = -40 m/s, which turns 20 into -20.
glm::vec3 After(const glm::vec3& v, const glm::vec3& F, float m = 1.f) { return v + F * kDt / m; }

// angle is the tilt of the face in degrees: 90 stands upright and 45 leans back to send the ball
// up. share is the part of the speed the ball keeps, so 20 m/s at 0.3 comes back as 6. expected is
// the velocity after the step, not the force.
struct ReboundCase {
    const char* name;
    float side;  // +1 player, -1 opponent
    glm::vec3 v;
    float angle, share;
    glm::vec3 expected;
};
void PrintTo(const ReboundCase& c, std::ostream* os) { *os << c.name; }

class Rebound : public testing::TestWithParam<ReboundCase> {};

TEST_P(Rebound, TurnsTheBallOffTheFace) {
    const ReboundCase& c = GetParam();
    const glm::vec3 F = c.side > 0.f
        ? THF::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(c.v, 1.f, kDt, c.angle, c.share)
        : THF::AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(c.v, 1.f, kDt, c.angle, c.share);
    const glm::vec3 out = After(c.v, F);
    EXPECT_NEAR(out.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(out.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(out.z, c.expected.z, 1e-3f);
}

// A share outside 0 to 1 yields no force, so the last two cases expect the incoming 20 m/s
// unchanged. The lambda turns each name into a test suffix, which gtest requires to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faces, Rebound,
    testing::Values(ReboundCase{"VerticalFullShare", 1.f, {0, 0, 20}, 90.f, 1.f, {0, 0, -20}},
                    ReboundCase{"VerticalPlayerShare", 1.f, {0, 0, 20}, 90.f, 0.3f, {0, 0, -6}},
                    ReboundCase{"SidewaysSpeedIsRemoved", 1.f, {7, 0, 20}, 90.f, 0.3f, {0, 0, -6}},
                    // A face tilted 45° up turns a ball coming straight along the court straight up.
                    ReboundCase{"Tilted45", 1.f, {0, 0, 10}, 45.f, 1.f, {0, 10, 0}},
                    ReboundCase{"OpponentVertical", -1.f, {0, 0, -20}, 90.f, 0.25f, {0, 0, 5}},
                    ReboundCase{"ShareAboveOne", 1.f, {0, 0, 20}, 90.f, 1.01f, {0, 0, 20}},
                    ReboundCase{"ShareBelowZero", 1.f, {0, 0, 20}, 90.f, -0.01f, {0, 0, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RacketImpact, PushGoesAlongTheFaceNormalOrNotAtAll) {
    // A vertical player's face pushes towards -z.
    glm::vec3 p = THF::GetTheSupportForceFromPlayerHitForce({0, 0, -100}, 90.f, 1.f);
    EXPECT_NEAR(p.z, -100.f, 1e-3f);
    EXPECT_NEAR(p.y, 0.f, 1e-3f);
    // Sideways pushes pass unchanged.
    p = THF::GetTheSupportForceFromPlayerHitForce({30, 0, -100}, 90.f, 1.f);
    EXPECT_NEAR(p.x, 30.f, 1e-3f);
    // Pointing away from the face: no push at all, not a negative one.
    EXPECT_EQ(THF::GetTheSupportForceFromPlayerHitForce({0, 0, 100}, 90.f, 1.f), glm::vec3(0.f));
    // At 0 degrees the face looks straight up, so a downward push points away from it.
    EXPECT_EQ(THF::GetTheSupportForceFromPlayerHitForce({0, -100, 0}, 0.f, 1.f), glm::vec3(0.f));
    // A share outside 0 to 1 cancels the push as well, although this push and the next point along
    // the normal.
    EXPECT_EQ(THF::GetTheSupportForceFromPlayerHitForce({0, 0, -100}, 90.f, 1.01f), glm::vec3(0.f));
    EXPECT_EQ(THF::GetTheSupportForceFromAIPlayerHitForce({0, 0, 100}, 90.f, -0.01f), glm::vec3(0.f));
    // The opponent's face points to +z.
    p = THF::GetTheSupportForceFromAIPlayerHitForce({0, 0, 100}, 90.f, 1.f);
    EXPECT_NEAR(p.z, 100.f, 1e-3f);
}

TEST(RacketImpact, SignedAngleOfTwoVectors) {
    EXPECT_NEAR(THF::GetTheAngleWithVector2Negative({1, 0}, {0, 1}), 90.f, 1e-3f);
    EXPECT_NEAR(THF::GetTheAngleWithVector2Negative({0, 1}, {1, 0}), -90.f, 1e-3f);
    // A zero vector has no direction; the answer is 0 and not NaN.
    EXPECT_EQ(THF::GetTheAngleWithVector2Negative({0, 0}, {1, 0}), 0.f);
}

TEST(RacketImpact, OpponentsServeFlightTime) {
    // HIT_FAQIU4 from 2.8 m: launched at -4 m/s, in the air (−4 + √(16 + 54.88)) / 9.8 s.
    const float T = (-4.f + std::sqrt(16.f + 54.88f)) / 9.8f;
    EXPECT_NEAR(T, 0.451f, 1e-3f);
    const glm::vec3 v = THF::getTheSpeed({1, 2.8f, 1}, {0, 0, 20}, TennisScript::HIT_FAQIU4);
    EXPECT_FLOAT_EQ(v.y, -4.f);
    EXPECT_NEAR(v.z, 19.f / T, 1e-2f);
    EXPECT_NEAR(v.x, -1.f / T, 1e-3f);
    for (int k : {TennisScript::HIT_SERVE_ZHENGPAI, TennisScript::HIT_FAQIU0, TennisScript::HIT_TOPSPIN})
        EXPECT_EQ(THF::ServeUpSpeed(k), 0.f);
    EXPECT_EQ(THF::ServeUpSpeed(TennisScript::HIT_FAQIU1), -1.f);
    EXPECT_EQ(THF::ServeUpSpeed(TennisScript::HIT_FAQIU3), -3.f);
}

TEST(RacketImpact, ServeFromTheFloorStillHasAFiniteFlight) {
    // From height 0 the flight time becomes (−4 + √16) / 9.8 = 0 s, and dividing the distance by
    // it would give infinity.
    const glm::vec3 v = THF::getTheSpeed({0, 0, 1}, {0, 0, 20}, TennisScript::HIT_FAQIU4);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
}

TEST(RacketImpact, TopspinLaunchMeetsTheSpinOnlyPastTheNet) {
    // The landing functions take no pattern argument, so the topspin has to be set here before
    // they are called.
    TennisScript::currentTennisFlyPattern = TennisScript::HIT_TOPSPIN;
    const glm::vec3 p{0, 1, 20}, v{0, 4, -16};
    // By hand: plain gravity to the net, then 15.8.
    const float t = (TennisSpace::kNetZ - p.z) / v.z;
    const float yNet = p.y + v.y * t - 4.9f * t * t, vyNet = v.y - 9.8f * t;
    const float T = (vyNet + std::sqrt(vyNet * vyNet + 2.f * 15.8f * yNet)) / 15.8f;
    // The flag picks the result: true returns the landing point, false the velocity at landing.
    const glm::vec3 l = THF::GetLandPositionWithVelocity(v, p, true);
    EXPECT_NEAR(l.z, TennisSpace::kNetZ + v.z * T, 1e-3f);
    const glm::vec3 lv = THF::GetLandPositionWithVelocity(v, p, false);
    EXPECT_NEAR(lv.y, vyNet - 15.8f * T, 1e-3f);
    // The flight prediction instead spins the whole flight: it lands shorter.
    const glm::vec3 whole = PhysicsCalculate::PredictTennisLandPosition(p, v);
    // The ball flies towards -z, so a larger z is a shorter flight.
    EXPECT_GT(whole.z, l.z);
}

TEST(RacketImpact, ForceToArriveCarriesTheWeightOfItsStep) {
    eng::GameObject* o = eng::GameObject::Create("b");
    auto* body = o->AddComponent<eng::Rigidbody>();
    body->velocity = {0, 5, 0};
    o->transform.SetPosition({0, 2.5f, 1});
    // The force has to cover the change from 5 m/s up to the launch velocity and also make up for
    // what gravity takes during the step.
    const glm::vec3 F = THF::getForceToArriveDes(*body, {0, 0, 20}, TennisScript::HIT_FAQIU2, kDt);
    const glm::vec3 v = THF::getTheSpeed({0, 2.5f, 1}, {0, 0, 20}, TennisScript::HIT_FAQIU2);
    // After the step, gravity included, the ball has exactly the launch velocity.
    const glm::vec3 out = body->velocity + (F / body->mass + glm::vec3(0, -9.8f, 0)) * kDt;
    EXPECT_NEAR(out.y, v.y, 1e-3f);
    EXPECT_NEAR(out.z, v.z, 1e-3f);
    // A step of zero length would mean dividing by zero; the answer is no force.
    EXPECT_EQ(THF::getForceToArriveDes(*body, {0, 0, 20}, TennisScript::HIT_FAQIU2, 0.f), glm::vec3(0.f));
}

}  // namespace
}  // namespace game
