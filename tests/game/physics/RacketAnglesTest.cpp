/*
 * Pins the tables that turn a ball's height, depth and landing point into a racket angle, mostly
 * at the places where one piece of a curve gives way to the next. An angle of 0 stands for "no
 * stroke possible". Besides the returned angle, some functions write static results, such as the
 * racket velocity or the serve timing, and take static input such as the swipe speed. Tests
 * therefore set that input before a call and read the results straight after it.
 */
#include <gtest/gtest.h>

#include "game/match/GameLogic.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"

namespace game {
namespace {

using THF = TennisHitForce;
// The zero vector tells the angle functions that there is no landing point, which leaves out the
// terms depending on one.
const glm::vec3 kNoLanding(0.f);

// Bands run outwards from the net on both sides, and a ball exactly on a boundary belongs to the
// inner band. The volley flag widens band 1 on the player's side: 15.1 and 16.05229 are band 2
// otherwise and band 1 for a volley.
TEST(RacketAngles, DepthBandsTakeTheirBoundaryToTheFirstBandTested) {
    struct Case {
        float z;
        int band, volleyBand;
    } cases[] = {{13.f, 1, 1},     {15.05229f, 1, 1}, {15.1f, 2, 1},     {16.05229f, 2, 1}, {12.50601f, 1, 1},
                 {11.f, 2, 2},     {17.82401f, 2, 2}, {19.f, 3, 3},      {7.443431f, 3, 3}, {20.14277f, 3, 3},
                 {22.f, 4, 4},     {25.62821f, 4, 4}, {26.f, 5, 5},      {1.958544f, 4, 4}, {0.5f, 5, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(THF::DepthBand(c.z), c.band) << c.z;
        EXPECT_EQ(THF::DepthBand(c.z, true), c.volleyBand) << c.z;
    }
}

TEST(RacketAngles, BlockTooLowIsNoStroke) {
    // A non-zero value is planted so that the reset is visible: a refused block must also clear
    // the racket velocity left by an earlier stroke.
    THF::playerRacketHitVelocity = {1, 2, 3};
    EXPECT_EQ(THF::BlockSetAngle({0, 0.1f, 18}), 0.f);
    EXPECT_EQ(THF::playerRacketHitVelocity, glm::vec3(0.f));
    // At 3 m: 99 less the ball's depth term (z 18: -4·|(20.14277-18)/(20.14277-13.77915)|).
    EXPECT_NEAR(THF::BlockSetAngle({0, 3.f, 18.f}), 99.f - 4.f * (20.14277f - 18.f) / (20.14277f - 13.77915f), 1e-4f);
}

// The pieces differ in which one owns the boundary. For the block, nh + 0.5 already belongs to the
// upper piece (96, after 102 just below), and the angle climbs to 99 at nh + 0.65 before dropping
// back to 96. For the slice, nh + 0.5 still belongs to the lower piece.
TEST(RacketAngles, CurvesJumpWhereTheTablesSay) {
    const float nh = 1.07f, z = 20.14277f;  // no depth term for the block at the service line
    EXPECT_NEAR(THF::BlockSetAngle({0, nh + 0.5f - 1e-4f, z}), 102.f, 1e-2f);
    EXPECT_NEAR(THF::BlockSetAngle({0, nh + 0.5f, z}), 96.f, 1e-4f);
    EXPECT_NEAR(THF::BlockSetAngle({0, nh + 0.65f, z}), 99.f, 1e-3f);
    EXPECT_NEAR(THF::BlockSetAngle({0, nh + 0.65f + 1e-4f, z}), 96.f, 1e-2f);
    // The slice: about 90.15 just up to nh + 0.5, then 85 (ball at the baseline, band 4: -0.5).
    EXPECT_NEAR(THF::BackspinSetAngle({0, nh + 0.5f, 22.f}, kNoLanding), 81.f + 9.5f * (nh + 0.5f - 0.2598967f) /
                                                                               (nh + 0.55f - 0.2598967f) - 0.5f,
                1e-3f);
    EXPECT_NEAR(THF::BackspinSetAngle({0, nh + 0.5f + 1e-4f, 22.f}, kNoLanding), 85.f - 0.5f, 1e-2f);
}

TEST(RacketAngles, FlatStrokeHandsHighBallsToTheSmash) {
    GameLogic::player = nullptr;
    const glm::vec3 body{0, 0, 20};
    // At 2.5 m the flat stroke must give the same angle as the smash. At 3.2 m and at 0.2 m the
    // ball is out of reach, and the answer is 0.
    EXPECT_NEAR(THF::ZhengPaiSetAngle({0, 2.5f, 20}, kNoLanding, body, {0, 100, 0}, true),
                THF::HighPressureSetRacketAgle({0, 2.5f, 20}, body, TennisScript::HIT_ZHENGPAI), 1e-5f);
    EXPECT_EQ(THF::ZhengPaiSetAngle({0, 3.2f, 20}, kNoLanding, body, {0, 100, 0}, true), 0.f);
    EXPECT_EQ(THF::ZhengPaiSetAngle({0, 0.2f, 20}, kNoLanding, body, {0, 100, 0}, true), 0.f);
}

TEST(RacketAngles, SwipeSpeedBonusOnlyWithALandingPoint) {
    // The swipe speed reaches the angle through this static and not as an argument.
    GameLogic::finger_para.speed = 20.f;
    const glm::vec3 P{0, 1.1f, 24.f}, body{0, 0, 24};
    const float none = THF::ZhengPaiSetAngle(P, kNoLanding, body, {0, 100, 0}, true);
    // A landing in band 5 has no landing term, so only the bonus of +1 differs.
    const float with = THF::ZhengPaiSetAngle(P, {0, 0, 1.f}, body, {0, 100, 0}, true);
    EXPECT_NEAR(with - none, 1.f, 1e-4f);
    // With the last argument false the bonus is left out even though a landing point is given.
    EXPECT_NEAR(THF::ZhengPaiSetAngle(P, {0, 0, 1.f}, body, {0, 100, 0}, false), none, 1e-4f);
}

TEST(RacketAngles, SmashAtTheNetDepthStartsFromZero) {
    const glm::vec3 P{0, 2.5f, 14.f};
    // The distance to the net is taken from the body and not from the ball: P is the same in both
    // calls, yet moving the body 3.5 m back lifts the base from 0 to 95.5.
    const float a = THF::HighPressureSetRacketAgle(P, {0, 0, 13.77915f}, TennisScript::HIT_ZHENGPAI);
    EXPECT_NEAR(a, 3.f * (2.5f - 2.1f) / 1.1000001f - 0.8f, 1e-4f);
    // 3.5 m from the net: between 93 and 98.
    const float b = THF::HighPressureSetRacketAgle(P, {0, 0, 17.27915f}, TennisScript::HIT_ZHENGPAI);
    EXPECT_NEAR(b, 93.f + 5.f * 0.5f + 3.f * 0.4f / 1.1000001f - 0.8f, 1e-3f);
}

TEST(RacketAngles, ServeAtTheTopOfTheTossIsTheBestAngle) {
    // Highest point of a toss thrown up at 5 m/s from 2.071669: v² / 2g = 25 / 19.6, about 1.276,
    // so the top is near 3.347.
    const float top = 2.071669f + 25.f / 19.6f;
    EXPECT_EQ(THF::ServeZhengpaiSetAngle({0, top - 0.004f, 26}, {0, 0.1f, 0}), 98.f);
    EXPECT_EQ(GameLogic::bestHitTime, 0.f);
    EXPECT_EQ(THF::ServeBackspinSetAngle({0, top - 0.04f, 26}, {0, 0.5f, 0}), 95.f);
    EXPECT_EQ(GameLogic::bestHitTime, 0.f);
    // Too low: no serve, early or late by the ball's direction.
    EXPECT_EQ(THF::ServeZhengpaiSetAngle({0, 1.5f, 26}, {0, 2, 0}), 0.f);
    EXPECT_EQ(GameLogic::bestHitTime, -1.f);
    // Falling below the range gives 90 and not 0, so a zero angle alone does not tell that a serve
    // was too low; bestHitTime is 1 here, for late.
    EXPECT_EQ(THF::ServeZhengpaiSetAngle({0, 1.7f, 26}, {0, -2, 0}), 90.f);
    EXPECT_EQ(GameLogic::bestHitTime, 1.f);
    // Falling from the top: late in proportion.
    const float y = 2.7f, vy = -std::sqrt(2.f * 9.8f * (top - y));
    // The part of the height between 2.2 and the top that is left: 0.5 / 1.147, about 0.436. The
    // angle is then about 92.5 and the lateness about 0.564.
    const float r = (y - 2.2f) / (top - 2.2f);
    EXPECT_NEAR(THF::ServeZhengpaiSetAngle({0, y, 26}, {0, vy, 0}), 89.f + 8.f * r, 1e-3f);
    EXPECT_NEAR(GameLogic::bestHitTime, 1.f - r, 1e-4f);
}

}  // namespace
}  // namespace game
