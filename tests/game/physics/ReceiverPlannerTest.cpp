/*
 * Checks where the player or the opponent is sent to meet an incoming ball and which hit method is
 * chosen for it. The planners return a standing position and also write the method to static
 * state, so a test may have to look at both. Velocity and pattern go in as arguments, while the
 * two bodies and the ball are reached through static pointers that the fixture fills before each
 * test. Depth z grows towards the player's end, so the opponent's cases mirror the player's at
 * small z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/TennisState.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {

using THF = TennisHitForce;
using TS = TennisSpace;
using Script = TennisScript;

class Receiver : public testing::Test {
protected:
    // The planners reach these objects through statics, so all three must be in place before a
    // test calls one. The bounce of 0.65 is the value the hand calculation further down uses.
    void SetUp() override {
        player = eng::GameObject::Create("player");
        ai = eng::GameObject::Create("ai");
        ballObject = eng::GameObject::Create("Tennis");
        ball = ballObject->AddComponent<eng::Rigidbody>();
        GameLogic::player = player;
        GameLogic::AIplayer = ai;
        GameControl::Tennis = ball;
        Script::currentTennisFlyPattern = Script::HIT_ZHENGPAI;
        PhysicsCalculate::groundMaterialBounce = 0.65f;
    }
    // A flat ball flying to the player that is `height` high, falling, at the contact line.
    glm::vec3 Launch(float height, glm::vec3& v) {
        v = {0.f, 0.f, 20.f};
        // Time from z 5 to the contact line at 20 m/s. Starting 4.9t² above the wanted height
        // makes up for the fall on the way, so the ball crosses the line at exactly that height.
        const float t = (TS::closetHitZPosition_player - 5.f) / 20.f;
        const glm::vec3 P{0.f, height + 4.9f * t * t, 5.f};
        // GetPlayerHighPressureHighAndLow takes no position, so the ball itself has to stand at
        // the start of the flight.
        ball->SetPosition(P);
        return P;
    }
    eng::GameObject *player, *ai, *ballObject;
    eng::Rigidbody* ball;
};

TEST_F(Receiver, BallLandingFarOutIsLetGo) {
    player->transform.SetPosition({1.f, 0.f, 26.f});
    // Lands at z 27.2: behind the let-go line.
    const float T = std::sqrt(2.f / 9.8f);
    const glm::vec3 v{0.f, 0.f, (27.2f - 5.f) / T};
    const glm::vec3 r = THF::GetPlayerBestStandPositionAndSetHitMethod(v, 1.f, 1.f, {0, 1, 5}, Script::HIT_ZHENGPAI);
    EXPECT_EQ(Script::playerCurrentHitMethod, Script::PLAYER_HIT_METHOD_NULL);
    // Letting go means staying put: the planner returns the current position.
    EXPECT_EQ(r, glm::vec3(1.f, 0.f, 26.f));
    // The opponent's twin: landing at z 0.4.
    ai->transform.SetPosition({0.f, 0.f, 1.f});
    const glm::vec3 w{0.f, 0.f, (0.4f - 20.f) / T};
    const glm::vec3 s = THF::GetAIPlayerBestStandPositionAndSetHitMethod(w, 1.f, 1.f, {0, 1, 20}, Script::HIT_ZHENGPAI);
    EXPECT_EQ(Script::AIplayerCurrentHitMethod, Script::AIPLAYER_HIT_METHOD_NULL);
    EXPECT_EQ(s, glm::vec3(0.f, 0.f, 1.f));
}

// Areas are numbered by distance from the net, 0 nearest and 4 deepest. The player's number rises
// with z, the opponent's rises as z falls.
TEST_F(Receiver, StandAreasByDepth) {
    struct Case {
        float z;
        int area;
    } cases[] = {{28.f, 4}, {25.7f, 4}, {24.f, 3}, {22.f, 2}, {18.f, 1}, {15.2f, 0}};
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_AFTER_LAND;
    for (const Case& c : cases) EXPECT_EQ(THF::PlayerStandArea(c.z), c.area) << c.z;
    Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_VOLLEY;
    EXPECT_EQ(THF::PlayerStandArea(21.9f), 1);
    struct AICase {
        float z;
        int area;
    } aiCases[] = {{-0.5f, 4}, {1.9f, 4}, {3.f, 3}, {5.f, 2}, {10.f, 1}, {12.1f, 0}};
    Script::AIplayerCurrentHitMethod = Script::AIPLAYER_HIT_METHOD_AFTER_LAND;
    for (const AICase& c : aiCases) EXPECT_EQ(THF::AIPlayerStandArea(c.z), c.area) << c.z;
}

TEST_F(Receiver, BlockByTheHeightAtTheContactLine) {
    // Standing where a forehand block of a ball down the centre is played.
    player->transform.SetPosition({1.f, 0.f, 15.f});
    glm::vec3 v;
    // zero marks the zero vector, returned when the ball crosses the line too high. At 2.05 and
    // 0.5 both flags are false: a standing position comes back, but the stroke is not set to a
    // block.
    struct Case {
        float height;
        bool zero, block;
    } cases[] = {{2.1f, true, false}, {2.05f, false, false}, {1.5f, false, true}, {0.5f, false, false}};
    for (const Case& c : cases) {
        // The method is static: without this reset the block chosen at 1.5 would still be there
        // for the 0.5 case.
        Script::playerCurrentHitMethod = Script::PLAYER_HIT_METHOD_NULL;
        const glm::vec3 P = Launch(c.height, v);
        const glm::vec3 r = THF::GetPlayerBlockStandPosition(v, 1.f, 1.f, P, Script::HIT_ZHENGPAI, v);
        EXPECT_EQ(r == glm::vec3(0.f), c.zero) << c.height;
        EXPECT_EQ(Script::playerCurrentHitMethod == Script::PLAYER_HIT_METHOD_BLOCK, c.block) << c.height;
        if (!c.zero) {
            EXPECT_FLOAT_EQ(r.z, TS::closetHitZPosition_player);
        }
    }
}

TEST_F(Receiver, LowLobIsNeverSmashed) {
    // Highest point from the contact line on: below 1.98 m.
    player->transform.SetPosition({0.f, 0.f, 20.f});
    glm::vec3 v;
    // The ball starts level and can only fall, so 1.9 at the contact line is the most it has from
    // there on, under the 1.98 limit.
    const glm::vec3 P = Launch(1.9f, v);
    (void)P;
    EXPECT_EQ(THF::GetPlayerHighPressureHighAndLow(v), glm::vec3(0.f));
    EXPECT_EQ(Script::playerCurrentHitMethod, Script::PLAYER_HIT_METHOD_NULL);
}

TEST_F(Receiver, HighBallNearTheNetIsSmashed) {
    player->transform.SetPosition({0.f, 0.f, 16.f});
    glm::vec3 v;
    const glm::vec3 P = Launch(2.9f, v);
    (void)P;
    const glm::vec3 C = THF::GetPlayerHighPressureHighAndLow(v);
    EXPECT_EQ(Script::playerCurrentHitMethod, Script::PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH);
    EXPECT_GE(C.z, TS::closetHitZPosition_player);
}

TEST_F(Receiver, ServedBallIsMetHigherAfterTheBounce) {
    player->transform.SetPosition({-1.f, 0.f, 26.f});
    ShotInputs::playerRunSpeed = 1000.f;  // always in time for the first contact
    const glm::vec3 P{1.57f, 2.9f, 0.92f}, v{-0.2f, -3.f, 32.f};
    Script::currentTennisFlyPattern = Script::HIT_NULL;  // a serve's flight
    // The match state is the one thing that differs between the two calls.
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
    const glm::vec3 served = THF::GetPlayerOrAIafterLandStandPosition(v, 1.f, 1.f, P, Script::HIT_NULL, true);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    const glm::vec3 rally = THF::GetPlayerOrAIafterLandStandPosition(v, 1.f, 1.f, P, Script::HIT_NULL, true);
    // By hand: the rising crossing of the contact height after the bounce.
    const glm::vec3 L = THF::GetLandPositionWithVelocity(v, P, true);
    const glm::vec3 VL = THF::GetLandPositionWithVelocity(v, P, false);
    // The bounce returns the mean of 1 and 0.65, that is 0.825, of the downward speed and keeps
    // 90% of the speed along the court.
    const float w = -VL.y * (1.f + 0.65f) / 2.f, uz = VL.z * (1.f - 0.1f);
    // The smaller root of wτ − 4.9τ² = 1.3, when the ball passes 1.3 m on its way up. The larger
    // root is the same height on the way down.
    const float tau = (w - std::sqrt(w * w - 19.6f * 1.3f)) / 9.8f;
    EXPECT_NEAR(served.z, L.z + uz * tau, 1e-3f);
    EXPECT_GT(served.z, rally.z);
}

TEST_F(Receiver, NearestTrackPointStaysInTheWindow) {
    const glm::vec3 body{2.f, 0.f, 20.f};
    // Straight along the court: the body's depth, clamped.
    EXPECT_EQ(THF::NearestTrackPoint({0, 1, 5}, 0.f, 20.f, 15.f, 25.f, body), glm::vec3(0, 0, 20));
    EXPECT_EQ(THF::NearestTrackPoint({0, 1, 5}, 0.f, 20.f, 22.f, 25.f, body), glm::vec3(0, 0, 22));
    // A diagonal track z = x + 5: the foot of the perpendicular from (2, 20) is (8.5, 13.5).
    glm::vec3 r = THF::NearestTrackPoint({0, 1, 5}, 10.f, 10.f, 10.f, 25.f, body);
    EXPECT_NEAR(r.z, 13.5f, 1e-4f);
    EXPECT_NEAR(r.x, 8.5f, 1e-4f);
    // The clamp moves the point along the track and not straight back: z goes from 13.5 to 15, and
    // x follows to 15 − 5 = 10.
    r = THF::NearestTrackPoint({0, 1, 5}, 10.f, 10.f, 15.f, 25.f, body);
    EXPECT_NEAR(r.z, 15.f, 1e-4f);
    EXPECT_NEAR(r.x, 10.f, 1e-4f);
    // A track straight across the court never divides by zero.
    const glm::vec3 across = THF::NearestTrackPoint({0, 1, 18}, 10.f, 0.f, 15.f, 25.f, body);
    EXPECT_TRUE(std::isfinite(across.x));
}

TEST_F(Receiver, BallWithNoSpeedAlongTheCourtPlansNothingWild) {
    player->transform.SetPosition({1.f, 0.f, 24.f});
    // With no speed along the court, the time to reach a given depth would be a division by zero.
    // The test asks for a finite plan, not for a particular one.
    const glm::vec3 r = THF::GetPlayerBestStandPositionAndSetHitMethod({3, 2, 0}, 1.f, 1.f, {0, 1, 20}, Script::HIT_ZHENGPAI);
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.z));
}

}  // namespace
}  // namespace game
