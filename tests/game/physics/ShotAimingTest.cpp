/*
 * Checks how a finger swipe becomes a shot: first the fly pattern, then the landing point from the
 * swipe's direction, then the shift of that point by the swipe's length. The pattern is read from
 * a swipe in static state, while the aiming functions get direction or length as arguments. The
 * player looks towards -z with +x on the left, so a deeper target has a smaller z. Random misses
 * draw from a shared generator, which the tests concerned replace with a constant and release at
 * the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "game/match/GameLogic.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {

using THF = TennisHitForce;
using TS = TennisSpace;
constexpr float kDeg = 0.017453292f;

// Feeds the shared generator fixed draws from [0, 100).
class FixedDraws : public eng::RandomSource {
public:
    explicit FixedDraws(uint32_t value) : value_(value) {}
    // Seeding is ignored, so code that reseeds the generator cannot change the draws.
    void Seed(uint32_t) override {}
    uint32_t Next() override { return value_; }

private:
    uint32_t value_;
};

// dx is the sideways part of a direction whose upward part is fixed at 100. The slice case has
// that +100 too, so it is the up flag and not the vector that marks a downward swipe.
struct PatternCase {
    const char* name;
    float length, time, dx;
    bool up;
    int pattern;
};
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class FlyPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(FlyPattern, FromTheSwipe) {
    const PatternCase& c = GetParam();
    GameLogic::finger_para.actualLength = c.length;
    GameLogic::finger_para.touchTime = c.time;
    GameLogic::finger_para.direction = {c.dx, 100.f, 0.f};
    GameLogic::finger_para.fingerTouchUp = c.up;
    EXPECT_EQ(THF::GetTennisFlyPattern(), c.pattern);
}

// At 0.15 s a swipe to the right is flat at length 2 and topspin at length 3, while to the left
// length 2 is enough for topspin. Zero time leaves no speed to work out, so it counts as a tap.
INSTANTIATE_TEST_SUITE_P(
    Swipes, FlyPattern,
    testing::Values(PatternCase{"ShortIsATap", 0.15f, 0.1f, 0.f, true, TennisScript::HIT_TOUCH_NO_MOVE},
                    PatternCase{"NoTimeIsATap", 2.f, 0.f, 0.f, true, TennisScript::HIT_TOUCH_NO_MOVE},
                    PatternCase{"DownIsSlice", 2.f, 0.3f, 0.f, false, TennisScript::HIT_BACKSPIN},
                    PatternCase{"FastLeftIsTopspin", 2.f, 0.15f, -10.f, true, TennisScript::HIT_TOPSPIN},
                    PatternCase{"FastRightIsFlat", 2.f, 0.15f, 10.f, true, TennisScript::HIT_ZHENGPAI},
                    PatternCase{"VeryFastRightIsTopspin", 3.f, 0.15f, 10.f, true, TennisScript::HIT_TOPSPIN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShotAiming, SignedHorizontalAngleIsNegativeToTheLeft) {
    EXPECT_NEAR(THF::GetTheAngleWithNegative({0, 0, -1}, {1, 0, -1}), -45.f, 1e-3f);
    // The height of 5 has no effect, as the angle is taken in x and z. A vertical vector has no
    // horizontal direction and gives 0.
    EXPECT_NEAR(THF::GetTheAngleWithNegative({0, 0, -1}, {-1, 5, -1}), 45.f, 1e-3f);
    EXPECT_EQ(THF::GetTheAngleWithNegative({0, 1, 0}, {1, 0, 0}), 0.f);
}

TEST(ShotAiming, StraightSwipeOnTheLeftHalfAimsAtTheMiddle) {
    const glm::vec3 M = (TS::middleSecondTop + TS::middleTop) * 0.5f;
    const glm::vec3 t{3.f, 1.f, 24.f};
    EXPECT_EQ(THF::New2GetTheInsideTennisCourtDestination({0, 300, 0}, t), M);
    // 30° to the left on the same side: depth L.z - w at x = c - (c - M.x)·cos 60°.
    const float w = 4.160045f + 0.5f, c = TS::leftSecondTop.x - 0.35f;
    const glm::vec3 r = THF::New2GetTheInsideTennisCourtDestination({-300.f * std::tan(30 * kDeg), 300, 0}, t);
    EXPECT_NEAR(r.z, 7.443431f - w, 1e-4f);
    EXPECT_NEAR(r.z, 2.783386f, 1e-4f);
    EXPECT_NEAR(r.x, c - (c - M.x) * std::cos(60 * kDeg), 1e-4f);
}

TEST(ShotAiming, StraightAimThroughTheCircle) {
    const glm::vec3 mid = (TS::middleSecondTop + TS::middleTop) * 0.5f;
    // The ball 1 m left of the centre line, aimed straight: on the circle of radius 4.160045.
    const glm::vec3 t{TS::middleMiddle.x + 1.f, 1.f, 24.f};
    // The aiming angle is measured from the line between the ball and mid. Negating that line's
    // own angle leaves a shot straight along the court.
    const float angle = -THF::GetTheAngleWithNegative({0, 0, -1}, mid - t);
    const glm::vec3 r = THF::NewGetTheInsideTennisCourtDestination(angle, t, TS::leftSecondTop, mid, TS::rightSecondTop);
    EXPECT_NEAR(r.x, t.x, 1e-4f);
    EXPECT_NEAR(r.z, 7.443431f - std::sqrt(4.160045f * 4.160045f - 1.f), 1e-3f);
    EXPECT_NEAR(r.z, 3.40536f, 1e-3f);
}

TEST(ShotAiming, StraightBlockBeyondItsSmallerCircleFallsBack) {
    const glm::vec3 mid = (TS::middleSecondTop + TS::middleTop) * 0.5f;
    // 3.8 m from the centre, inside the side line but outside the block's circle (radius √(r0² - 5)).
    const glm::vec3 t{TS::middleMiddle.x + 3.8f, 1.f, 16.f};
    const float angle = -THF::GetTheAngleWithNegative({0, 0, -1}, mid - t);
    // The squared radius is 4.160045² − 5 = 12.31, less than 3.8² = 14.44, so the depth on the
    // circle would be the root of a negative number. The shot falls back to the depth of mid at
    // the ball's own x.
    const glm::vec3 r =
        THF::NewGetTheInsideTennisCourtDestinationForBlock(angle, t, TS::leftSecondTop, mid, TS::rightSecondTop);
    EXPECT_TRUE(std::isfinite(r.z));
    EXPECT_NEAR(r.z, mid.z, 1e-4f);
    EXPECT_NEAR(r.x, t.x, 1e-4f);
}

TEST(ShotAiming, FirstFarBandShotNeverMissesThenMissesByItsChance) {
    eng::Random::SetSource(std::make_unique<FixedDraws>(0));  // every draw is 0: below any chance
    const glm::vec3 t{0.f, 1.f, 24.f};
    // Cross-court far band: from the right half, 80° to the left.
    const glm::vec3 f{-300.f * std::tan(80 * kDeg), 300.f, 0.f};
    // The counters are static and carry over from shot to shot, so the order of the two calls
    // matters. The first stays in despite a draw of 0; the second raises outCount and lands 0.3 m
    // beyond the side line.
    const glm::vec3 first = THF::New2GetTheInsideTennisCourtDestination(f, t);
    EXPECT_EQ(THF::outCount, 0);
    EXPECT_EQ(THF::hitCount, 1);
    EXPECT_LT(first.x, TS::leftSecondTop.x);
    const glm::vec3 second = THF::New2GetTheInsideTennisCourtDestination(f, t);
    EXPECT_EQ(THF::outCount, 1);
    EXPECT_EQ(THF::hitCount, 2);
    EXPECT_NEAR(second.x, TS::leftSecondTop.x + 0.3f, 1e-4f);
    EXPECT_GE(second.z, TS::middleTop.z - 0.2f);
    eng::Random::SetSource(nullptr);
}

TEST(ShotAiming, MissDrawKeepsItsCountersInCheck) {
    eng::Random::SetSource(std::make_unique<FixedDraws>(99));  // every draw is 99: no candidate
    int out = 0, hit = 0;
    // hit goes up with each shot and not just with a miss, so five shots without a miss leave 0
    // and 5.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(THF::DrawMiss(0.5f, out, hit));
    EXPECT_EQ(out, 0);
    EXPECT_EQ(hit, 5);
    // Ends the fixed draws, so that later tests do not inherit them.
    eng::Random::SetSource(nullptr);
}

TEST(ShotAiming, SwipeLengthMovesTheTargetInDepth) {
    TennisScript::playerCurrentHitMethod = TennisScript::PLAYER_HIT_METHOD_AFTER_LAND;
    // The length at which the target stays put. Twice that moves it 2.74 m deeper, while a swipe
    // of 0.1 does not pull it nearer.
    const float a = ShotInputs::zhengPaiFingerLengthAdd + 1.4f;
    const glm::vec3 P{0.5705421f, 0.f, 4.f}, t{0.8f, 1.f, 24.f};  // straight ahead: along z
    EXPECT_EQ(THF::GetZHENGPAILandPositinFromFingerDirection(P, t, a), P);
    EXPECT_NEAR(THF::GetZHENGPAILandPositinFromFingerDirection(P, t, 2.f * a).z, 4.f - 2.7424435f, 1e-4f);
    EXPECT_EQ(THF::GetZHENGPAILandPositinFromFingerDirection(P, t, 0.1f), P);
    // Along the ground line when the ball is off to one side, below 1.98 m.
    const glm::vec3 side{3.f, 1.f, 24.f};
    const glm::vec3 r = THF::GetZHENGPAILandPositinFromFingerDirection(P, side, 2.f * a);
    EXPECT_NEAR(glm::length(glm::vec2(r.x - P.x, r.z - P.z)), 2.7424435f, 1e-3f);
    EXPECT_LT(r.z, P.z);
}

TEST(ShotAiming, ServeSwipeLengthMovesTheServeAlongItsLine) {
    const glm::vec3 D{-1.5f, 0.f, 7.9f}, t{-1.2f, 2.5f, 26.6f};
    const float a = ShotInputs::zhengPaiServeFingerLengthAdd + 1.2f;
    EXPECT_NEAR(THF::GetZHENGPAIserveLandPositinFromFingerDirection(D, t, a).z, D.z, 1e-5f);
    // Twice the neutral length moves the serve 1.2 m deeper, from z 7.9 to 6.7.
    EXPECT_NEAR(THF::GetZHENGPAIserveLandPositinFromFingerDirection(D, t, 2.f * a).z, D.z - 1.2f, 1e-4f);
    const glm::vec3 across{3.f, 2.5f, 26.6f};
    const glm::vec3 r = THF::GetBackspinServeLandPositinFromFingerDirection(D, across, 2.f * 1.7f);
    // The ball is far to the side, so the shift changes x as well as z and its length is taken
    // over both.
    EXPECT_NEAR(glm::length(glm::vec2(r.x - D.x, r.z - D.z)), 1.f, 1e-3f);
    EXPECT_LT(r.z, D.z);
}

}  // namespace
}  // namespace game
