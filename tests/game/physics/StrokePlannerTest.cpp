/*
 * Checks the stroke planners, which turn an incoming ball into a face angle and a racket velocity
 * for the player and the opponent. Much of the data passes through static state: swipe, hit
 * method, match state and flags go in, and angle, velocity and aimed point come out. A test
 * therefore sets the state, plans, and copies a result it still needs before planning again. An
 * angle of 1 or less stands for no stroke. The last tests cover the speed limit, which bends a
 * launch so that it still lands on the point it is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/TennisState.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {

using THF = TennisHitForce;
using TS = TennisSpace;
using Script = TennisScript;
constexpr float kDt = 0.02f;
// The top of a toss: thrown up at 5 m/s from 2.071669, the ball climbs 5² / (2 · 9.8) = 1.28 m, to
// about 3.35 m.
constexpr float kTossTop = 2.071669f + 25.f / 19.6f;

// Gives the same number for each draw and ignores seeding, so a test can choose whether a random
// miss happens.
class Draws : public eng::RandomSource {
public:
    explicit Draws(uint32_t v) : v_(v) {}
    void Seed(uint32_t) override {}
    uint32_t Next() override { return v_; }

private:
    uint32_t v_;
};

// Writes these four fields and leaves the rest of finger_para as it was. The pattern is not worked
// out from this swipe; tests hand it to the planner themselves.
void Swipe(float dx, float dy, float length = 1.5f, bool up = true) {
    GameLogic::finger_para.direction = {dx, dy, 0.f};
    GameLogic::finger_para.actualLength = length;
    GameLogic::finger_para.touchTime = 0.2f;
    GameLogic::finger_para.fingerTouchUp = up;
}

// Serves pass their target in dest; rally calls leave it out, as their aim does not come from it.
// The results are read back from the statics of THF.
void PlayerPlan(int pattern, const glm::vec3& P, const glm::vec3& V = {0, -2, 18}, const glm::vec3& dest = {}) {
    THF::GetPlayerRacketVelocityAndAngle({}, P, V, 1.f, pattern, 1.f, kDt, dest);
}

TEST(StrokePlanner, NoHitMethodLeavesNoStrokeAndTheOldAim) {
    // A recognizable old aim, to show that a plan without a stroke sets angle and velocity to zero
    // but does not touch this.
    THF::longestPosition = {1, 0, 5};
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_NULL;
    PlayerPlan(Script::HIT_ZHENGPAI, {0, 1, 24});
    EXPECT_EQ(THF::playerRacketAngle, 0.f);
    EXPECT_EQ(THF::playerRacketHitVelocity, glm::vec3(0.f));
    EXPECT_EQ(THF::longestPosition, glm::vec3(1, 0, 5));
}

TEST(StrokePlanner, ServeMetTooLowIsAimedJustBeyondTheNet) {
    PlayerPlan(Script::HIT_SERVE_ZHENGPAI, {1.5f, 1.7f, 26.6f}, {0, -1, 0}, {-1.5f, 0, 7.9f});
    // The given depth of 7.9 is dropped for one just past the net, while the sideways aim of -1.5
    // is kept.
    EXPECT_FLOAT_EQ(THF::longestPosition.z, 12.49414f);
    EXPECT_FLOAT_EQ(THF::longestPosition.x, -1.5f);
}

TEST(StrokePlanner, ShortSwipesAimDeeper) {
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_AFTER_LAND;
    GameLogic::finger_para = {};
    Swipe(0.f, 5.f, 0.1f);  // |d| < 10 and too short to move the depth
    const glm::vec3 P{0.5705421f, 1.f, 24.f};
    PlayerPlan(Script::HIT_ZHENGPAI, P);
    // Copied now, because the next plan overwrites longestPosition.
    const glm::vec3 flat = THF::longestPosition;
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_VOLLEY;
    PlayerPlan(Script::HIT_ZHENGPAI, P);
    // Ball and swipe are the same in both plans, so the base target cancels out and 2 − 0.7 = 1.3
    // remains.
    EXPECT_NEAR(flat.z - THF::longestPosition.z, 1.3f, 1e-3f);  // +2 against +0.7
}

TEST(StrokePlanner, WideBlocksGoToTheInnerBand) {
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_BLOCK;
    const glm::vec3 P{0.f, 1.2f, 15.f};
    // A block swipe 1.6999999 long keeps its target's depth.
    Swipe(100.f * std::tan(80.f * 0.017453292f), 100.f, 1.6999999f);
    PlayerPlan(Script::HIT_ZHENGPAI, P);
    EXPECT_NEAR(THF::longestPosition.x, TS::inCourtXMin, 1e-4f);
    EXPECT_NEAR(THF::longestPosition.z, 9.102786f, 1e-3f);
    Swipe(-100.f * std::tan(80.f * 0.017453292f), 100.f, 1.6999999f);
    PlayerPlan(Script::HIT_ZHENGPAI, P);
    EXPECT_NEAR(THF::longestPosition.x, TS::inCourtXMax, 1e-4f);
    EXPECT_NEAR(THF::longestPosition.z, 9.102786f, 1e-3f);
}

TEST(StrokePlanner, TrainingAimsAtFixedPoints) {
    GameRule::currentGameMode = GameRule::TRANNING;
    // Training does not use the destination passed here: the aim moves from x -1.5 to 2.650565.
    PlayerPlan(Script::HIT_SERVE_ZHENGPAI, {1.5f, kTossTop, 26.6f}, {0, 0, 0}, {-1.5f, 0, 7.9f});
    EXPECT_NEAR(THF::longestPosition.x, 2.650565f, 1e-4f);
    EXPECT_NEAR(THF::longestPosition.z, 7.843431f, 1e-4f);
    EXPECT_GT(THF::playerRacketAngle, 1.f);
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_AFTER_LAND;
    Swipe(0.f, 300.f);
    PlayerPlan(Script::HIT_TOPSPIN, {0.5705421f, 1.f, 24.f});
    // The swipe goes straight ahead, yet the aim is a fixed point halfway between the middle and
    // right marks, 3 m deeper.
    const glm::vec3 aim = (TS::middleSecondTop + TS::rightSecondTop) * 0.5f - glm::vec3(0, 0, 3);
    EXPECT_NEAR(THF::longestPosition.x, aim.x, 1e-4f);
    EXPECT_NEAR(THF::longestPosition.z, aim.z, 1e-4f);
    // 85 less the net correction on the way to that point.
    EXPECT_LT(THF::playerRacketAngle, 85.f);
    EXPECT_GT(THF::playerRacketAngle, 84.9f);
}

// A flag left from the last point's stroke must not tilt a serve.
TEST(StrokePlanner, StaleAfterFallFlagDoesNotChangeAServe) {
    // A toss just past its top: falling 0.3 m gives √(2 · 9.8 · 0.3), about 2.4 m/s down.
    const glm::vec3 P{1.5f, kTossTop - 0.3f, 26.6f}, V{0, -2.4f, 0}, dest{-1.5f, 0, 7.9f};
    THF::isAfterFall = false;
    PlayerPlan(Script::HIT_SERVE_ZHENGPAI, P, V, dest);
    const float clean = THF::playerRacketAngle;
    const glm::vec3 cleanVelocity = THF::playerRacketHitVelocity;
    THF::isAfterFall = true;
    PlayerPlan(Script::HIT_SERVE_ZHENGPAI, P, V, dest);
    // Compared exactly, because the flag must not enter the calculation of a serve at all, not
    // even as a tiny change.
    EXPECT_EQ(THF::playerRacketAngle, clean);
    EXPECT_EQ(THF::playerRacketHitVelocity, cleanVelocity);
    // A rally stroke after the bounce's fall does lose 3 degrees.
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_AFTER_LAND;
    Swipe(0.f, 300.f);
    THF::isAfterFall = false;
    PlayerPlan(Script::HIT_ZHENGPAI, {0.5705421f, 1.f, 24.f});
    const float rally = THF::playerRacketAngle;
    THF::isAfterFall = true;
    PlayerPlan(Script::HIT_ZHENGPAI, {0.5705421f, 1.f, 24.f});
    EXPECT_NEAR(THF::playerRacketAngle, rally - 3.f, 1e-4f);
}

TEST(StrokePlanner, ReturningAServeLowersTheAngle) {
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_AFTER_LAND;
    Swipe(0.f, 300.f);
    PlayerPlan(Script::HIT_ZHENGPAI, {0.5705421f, 1.f, 24.f});
    const float rally = THF::playerRacketAngle;
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
    // Ball and swipe are unchanged; the serve state alone takes off the 1.5 degrees.
    PlayerPlan(Script::HIT_ZHENGPAI, {0.5705421f, 1.f, 24.f});
    EXPECT_NEAR(THF::playerRacketAngle, rally - 1.5f, 1e-4f);
}

TEST(StrokePlanner, AngleAtOrBelowOneGivesNoRacketVelocity) {
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_AFTER_LAND;
    Swipe(0.f, 300.f);
    PlayerPlan(Script::HIT_ZHENGPAI, {0.5705421f, 0.1f, 24.f});  // too low for a flat stroke
    EXPECT_EQ(THF::playerRacketAngle, 0.f);
    EXPECT_EQ(THF::playerRacketHitVelocity, glm::vec3(0.f));
}

TEST(StrokePlanner, RacketVelocityLandsTheLaunchAtTheTarget) {
    // Without the push's sideways share the family lands exactly at the target.
    const glm::vec3 P{0.f, 1.f, 24.f}, V{0.f, -2.f, 18.f}, T{0.f, 0.f, 4.f};
    const float angle = 86.f;
    // RacketVelocity works back from the target to a racket speed, and the steps below run the
    // same contact forwards: push along the face normal, plus the rebound, over one step, then the
    // flight. The rebound share of 0.3 has to agree with the one RacketVelocity counts on, or the
    // landing point would be off.
    const glm::vec3 u = THF::RacketVelocity(P, V, 1.f, 1.f, kDt, T, angle, 1.f, false);
    // A zero velocity stands for no solution, and the landing check below would then say nothing
    // about the aim.
    ASSERT_GT(glm::length(u), 1.f);
    glm::vec3 F = THF::GetTheSupportForceFromPlayerHitForce(THF::GetForceByMassAndVelocity(u, 1.f, kDt), angle, 1.f) +
                  THF::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(V, 1.f, kDt, angle, 0.3f);
    const glm::vec3 launch = V + F * kDt;
    // The landing prediction depends on this static pattern; a topspin left over from elsewhere
    // would pull the ball down sooner and shorten the flight.
    Script::currentTennisFlyPattern = Script::HIT_ZHENGPAI;
    const glm::vec3 l = THF::GetLandPositionWithVelocity(launch, P, true);
    EXPECT_NEAR(l.z, T.z, 0.05f);
}

TEST(StrokePlanner, FaceThatCannotReachTheTargetGivesNoStroke) {
    // A face turned down from above the target's depth: no forward flight lands there.
    const glm::vec3 u = THF::RacketVelocity({0, 1, 24}, {0, 0, 0}, 1.f, 1.f, kDt, {0, 0, 30}, 120.f, 1.f, false);
    EXPECT_TRUE(std::isfinite(u.x) && std::isfinite(u.y) && std::isfinite(u.z));
}

// miss says whether the opponent ends up without a stroke for a ball of this speed and this draw.
struct MissCase {
    const char* name;
    float speed;
    uint32_t draw;
    bool miss;
};
void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

class OpponentMisses : public testing::TestWithParam<MissCase> {};

TEST_P(OpponentMisses, FastRallyBalls) {
    const MissCase& c = GetParam();
    eng::Random::SetSource(std::make_unique<Draws>(c.draw));
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_AFTER_LAND;
    // The rally state has to be set, since a return of serve follows other rules.
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
    THF::GetAIPlayerRacketVelocityAndAngle({0, 0, 22}, {0, 1, 2}, {0, 0, -c.speed}, 1.f, Script::HIT_ZHENGPAI, 1.f,
                                           kDt);
    // A miss shows up as an angle of 1 or less, not as a separate flag.
    EXPECT_EQ(THF::AIPlayerRacketAngle <= 1.f, c.miss);
    eng::Random::SetSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Speeds, OpponentMisses,
                         testing::Values(MissCase{"Above40Always", 40.5f, 9, true},
                                         MissCase{"At40Draw8", 40.f, 8, true}, MissCase{"At40Draw9", 40.f, 9, false},
                                         MissCase{"At36Draw6", 36.f, 6, true}, MissCase{"At36Draw7", 36.f, 7, false},
                                         MissCase{"At31Draw1", 31.f, 1, true}, MissCase{"At31Draw2", 31.f, 2, false},
                                         MissCase{"At30Never", 30.f, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrokePlanner, OpponentsReturnOfServe) {
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_AFTER_LAND;
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    // Returns whether a stroke was planned. A new generator goes in at each call, so the outcome
    // depends on the draw passed and not on earlier calls.
    auto plan = [](float speed, uint32_t draw) {
        eng::Random::SetSource(std::make_unique<Draws>(draw));
        THF::GetAIPlayerRacketVelocityAndAngle({0, 0, 22}, {0, 1, 2}, {0, 0, -speed}, 1.f, Script::HIT_ZHENGPAI, 1.f,
                                               kDt);
        return THF::AIPlayerRacketAngle > 1.f;
    };
    // The angle of the player's last stroke is an input to the opponent's return. At 97 a serve of
    // 20 m/s comes back even with draw 0; at serveBestAngle the same serve does not. A serve of 45
    // m/s can still be returned with draw 1, although a rally ball of 40.5 was missed with draw 9.
    THF::playerRacketAngle = 97.f;
    EXPECT_FALSE(plan(45.f, 0));
    EXPECT_TRUE(plan(45.f, 1));
    EXPECT_TRUE(plan(20.f, 0));
    THF::playerRacketAngle = THF::serveBestAngle;
    EXPECT_FALSE(plan(20.f, 0));
    EXPECT_TRUE(plan(20.f, 1));
    eng::Random::SetSource(nullptr);
}

TEST(StrokePlanner, OpponentsBlockAndShotKinds) {
    // A draw of 9 and balls of 10 m/s keep random misses out of these angle checks.
    eng::Random::SetSource(std::make_unique<Draws>(9));
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
    ShotInputs::netAttackDegree = 1.f;
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_BLOCK;
    const glm::vec3 P{0, 1.3f, 12.5f};
    THF::GetAIPlayerRacketVelocityAndAngle({0, 0, 20}, P, {0, 0, -10}, 1.f, Script::HIT_ZHENGPAI, 1.f, kDt);
    const float block = THF::AIPlayerRacketAngle;
    // The 1 degree is the netAttackDegree set above, taken straight off the block angle.
    EXPECT_NEAR(block, THF::BlockSetAngle(P) - 1.f, 1e-4f);
    ShotInputs::AIplayerCurrentRunMode = ShotInputs::AIPLAYER_MODE_LEFT_HAND_BLOCK;
    THF::GetAIPlayerRacketVelocityAndAngle({0, 0, 20}, P, {0, 0, -10}, 1.f, Script::HIT_ZHENGPAI, 1.f, kDt);
    EXPECT_NEAR(THF::AIPlayerRacketAngle, block - 1.5f, 1e-4f);
    // A tap is given an angle but no racket velocity.
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_AFTER_LAND;
    THF::GetAIPlayerRacketVelocityAndAngle({0, 0, 20}, {0, 1, 2}, {0, 0, -10}, 1.f, Script::HIT_TOUCH_NO_MOVE, 1.f, kDt);
    EXPECT_GT(THF::AIPlayerRacketAngle, 1.f);
    EXPECT_EQ(THF::AIPlayerRacketHitVelocity, glm::vec3(0.f));
    // The tap left an angle above 1, so the 0 below shows that a plan without a method clears it.
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_NULL;
    THF::GetAIPlayerRacketVelocityAndAngle({0, 0, 20}, {0, 1, 2}, {0, 0, -10}, 1.f, Script::HIT_ZHENGPAI, 1.f, kDt);
    EXPECT_EQ(THF::AIPlayerRacketAngle, 0.f);
    eng::Random::SetSource(nullptr);
}

// The opponent's stroke limits its speed towards its own target, not the player's last one.
TEST(StrokePlanner, OpponentsStrokeTakesOverTheAimedPoint) {
    eng::Random::SetSource(std::make_unique<Draws>(9));
    THF::longestPosition = {0.5f, 0.f, 3.f};  // the player's last aim, on the opponent's half
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_AFTER_LAND;
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
    const glm::vec3 T{1.f, 0.f, 22.f}, p{0.f, 1.f, 2.f};
    THF::GetAIPlayerRacketVelocityAndAngle(T, p, {0, 2, -20}, 1.f, Script::HIT_ZHENGPAI, 1.f, kDt);
    EXPECT_EQ(THF::longestPosition, T);
    // The limiter gets the stored point and not T itself. Had the old z of 3 stayed there, the
    // shot would be brought down 1 m from the ball, on the opponent's own half.
    const glm::vec3 w = THF::LimitLaunchVelocity({0, 2, 45}, p, THF::longestPosition, 37.f);
    const float t = (T.z - p.z) / 37.f;
    EXPECT_GT(w.z, 0.f);
    EXPECT_NEAR(p.z + w.z * t, T.z, 1e-3f);
    // Without a stroke to plan it leaves the aim alone.
    THF::longestPosition = {0.5f, 0.f, 3.f};
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_NULL;
    THF::GetAIPlayerRacketVelocityAndAngle(T, p, {0, 2, -20}, 1.f, Script::HIT_ZHENGPAI, 1.f, kDt);
    EXPECT_EQ(THF::longestPosition, glm::vec3(0.5f, 0.f, 3.f));
    eng::Random::SetSource(nullptr);
}

TEST(StrokePlanner, SpeedLimitsLandOnTheGivenTarget) {
    const glm::vec3 p{0, 1, 3}, target{1, 0, 22};
    // Too fast along the court: exactly 37 m/s, landing at the target.
    glm::vec3 w = THF::LimitLaunchVelocity({0, 2, 45}, p, target, 37.f);
    EXPECT_FLOAT_EQ(w.z, 37.f);
    // 19 m at 37 m/s take 0.51 s. To reach the ground just then, w.y drops from 2 to about 0.57,
    // and w.x becomes 1 / 0.51, about 1.95.
    const float t = (target.z - p.z) / 37.f;
    EXPECT_NEAR(p.y + w.y * t - 4.9f * t * t, 0.f, 1e-4f);
    EXPECT_NEAR(p.x + w.x * t, target.x, 1e-4f);
    // Too steep: a lob at 8 m/s up landing there.
    w = THF::LimitLaunchVelocity({0, 12, 10}, p, target, 37.f);
    EXPECT_FLOAT_EQ(w.y, 8.f);
    // Rise time plus the fall from the top at 1 + 64 / 19.6 = 4.27 m: 0.82 + 0.93 = 1.75 s. The
    // speed along the court is then 19 / 1.75, about 10.9 m/s.
    const float T = 8.f / 9.8f + std::sqrt(2.f * (p.y + 64.f / 19.6f) / 9.8f);
    EXPECT_NEAR(p.z + w.z * T, target.z, 1e-3f);
    // The player's side is limited towards -z.
    w = THF::LimitLaunchVelocity({0, 2, -45}, {0, 1, 24}, {0, 0, 4}, 40.f);
    EXPECT_FLOAT_EQ(w.z, -40.f);
    // Within both limits the launch is returned as it is, even though it comes down near z 17 and
    // not at the target's 22.
    EXPECT_EQ(THF::LimitLaunchVelocity({0, 2, 20}, p, target, 37.f), glm::vec3(0, 2, 20));
}

}  // namespace
}  // namespace game
