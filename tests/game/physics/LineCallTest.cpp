/*
 * Drops a ball with a chosen position and velocity onto the court, steps the simulation, and
 * checks the recorded line calls against the score and state globals. A test first stages who hit
 * and in which phase, then launches the ball, runs until enough calls are logged, and reads the
 * log. The staging lives in static members of the game classes, so it has to be in place before
 * the frames run. The player hits from large z towards small z, with the net at about 13.78
 * between the halves.
 */
#include "CourtFixture.h"
#include "game/match/GameInning.h"
#include "game/physics/PhysicsCalculate.h"

namespace game {
namespace {

using TState = TennisState;

class LineCall : public test_support::CourtFixture {
protected:
    // Launches the ball from `from` with upward speed `vy` so that its flight lands at `to`.
    void Launch(const glm::vec3& from, float vy, const glm::vec3& to) {
        // Horizontal speed is the distance divided by the time in the air, so only x and z of `to`
        // matter. For vy 3 from 1 m up, T = (3 + sqrt(9 + 19.6)) / 9.8, about 0.85 s, and going
        // from z 24 to 0.5 takes about -27.6 m/s. Gravity is the plain 9.8 with no spin term; the
        // two topspin tests call Place directly instead.
        const float T = PhysicsCalculate::FallTime(vy, from.y, 9.8f);
        Place(from, {(to.x - from.x) / T, vy, (to.z - from.z) / T});
        // These two flags let the ground contact be judged. Because both are overwritten here, a
        // test that wants other values must set them after Launch, and one that bypasses Launch
        // must set them itself.
        GroundCollisionPlane001::collisionEnbale = true;
        GameControl::gameOver = false;
    }
    // Stages the moment after the player's serve from the left place has been struck: ball heading
    // for the opponent, serve finished, serve stroke selected. It neither moves the ball nor
    // touches the fault count, so a test can preset the count before or after it.
    void PlayerServed() {
        GameRule::serve_place = GameRule::SERVE_PLACE_3_LEFT;
        GameRule::serve_player = GameRule::PLAYER;
        GameControl::SetTennisIsRunningToAIPlayer();
        TState::SetCurrentState(TState::TENNIS_STATE_PLAYER_HAS_SERVE);
        TState::SetPlayerServeState(TState::SERVE_STATE_FINISH_SERVE);
        TennisScript::SetCurrentHitMethod(TennisScript::HIT_SERVE_ZHENGPAI);
    }
    void PlayerRallyShot() {
        GameControl::SetTennisIsRunningToAIPlayer();
        TState::SetCurrentState(TState::TENNIS_STATE_IS_RUNNING_TO_AI);
        TennisScript::SetCurrentHitMethod(TennisScript::HIT_ZHENGPAI);
    }
    // A plain substring search over the logged record. The quotes in the searched text matter:
    // with them "fault" does not match "double_fault", and "net" does not match "net_cord".
    bool Has(const std::string& line, const std::string& text) const { return line.find(text) != std::string::npos; }
    std::string LastCall() const {
        const auto calls = LineCalls(true);
        return calls.empty() ? std::string() : calls.back();
    }
};

// Start and x are the same as in the ace test; only the depth differs. A landing at z 9 is good
// there, while z 5 here is past the service box.
TEST_F(LineCall, ServeLongIsAFaultAndIsRepeated) {
    PlayerServed();
    Launch({1.57f, 3.3f, 26.6f}, -1.f, {-1.5f, 0.f, 5.f});
    RunUntilLineCalls(1);
    ASSERT_EQ(LineCalls().size(), 1u);
    EXPECT_TRUE(Has(LineCalls()[0], "\"call\":\"fault\"")) << LineCalls()[0];
    EXPECT_EQ(GameRule::currentServeFailNum, 1);
    // A first fault sets the gameOver flag but must not put GameState into GAME_OVER, since the
    // point is still to be played. The two are separate and should not be merged.
    EXPECT_TRUE(GameControl::gameOver);
    EXPECT_TRUE(GroundCollisionPlane001::isServeFail);
    EXPECT_NE(GameState::currentGameState, GameState::GAME_OVER);
    // The return to serving is not expected at the moment of the call, but must have happened 1.1
    // s later.
    test::RunSeconds(1.1);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_BEGIN_SERVE);
}

TEST_F(LineCall, SecondFaultLosesThePointForTheServer) {
    // Stands for a first fault already made, so the next one costs the point. It must be set
    // before the ball lands, as the judging reads it then.
    GameRule::currentServeFailNum = 1;
    PlayerServed();
    Launch({1.57f, 3.3f, 26.6f}, -1.f, {2.5f, 0.f, 10.f});  // the wrong box
    RunUntilLineCalls(1);
    ASSERT_EQ(LineCalls().size(), 1u);
    EXPECT_TRUE(Has(LineCalls()[0], "\"call\":\"double_fault\"")) << LineCalls()[0];
    test::RunSeconds(1.1);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_OVER);
    EXPECT_EQ(GameRule::fail_Player, GameRule::PLAYER);
}

TEST_F(LineCall, ServeIntoTheNetComesBackAndIsAFault) {
    PlayerServed();
    // Aimed to hit the net: by Launch's arithmetic the flight lasts about 0.54 s at -27.1 m/s, so
    // the ball reaches the net after about 0.47 s at a height of roughly 0.46 m.
    Launch({1.57f, 2.5f, 26.6f}, -2.f, {-1.5f, 0.f, 12.f});
    RunUntilLineCalls(1);
    // The list is read with `true` because the net contact is expected in it ahead of the ground
    // call. RunUntilLineCalls(1) has to wait past that entry for the ground call.
    const auto all = LineCalls(true);
    ASSERT_GE(all.size(), 2u);
    EXPECT_TRUE(Has(all[0], "\"call\":\"net\"")) << all[0];
    EXPECT_TRUE(Has(all[1], "\"call\":\"fault\"")) << all[1];
    // A z above the net's is the server's own half, which shows that the ball bounced back and did
    // not pass through.
    EXPECT_GT(GroundCollisionPlane001::collisionPoint.z, TennisSpace::kNetZ);
}

TEST_F(LineCall, ServeBouncingTwiceInTheBoxIsAnAce) {
    PlayerServed();
    Launch({1.57f, 3.3f, 26.6f}, -1.f, {-1.5f, 0.f, 9.f});
    RunUntilLineCalls(1);
    ASSERT_EQ(LineCalls().size(), 1u);
    EXPECT_TRUE(Has(LineCalls()[0], "\"call\":\"good\"")) << LineCalls()[0];
    EXPECT_EQ(TState::serve_state, TState::SERVE_STATE_NOT_FAIL);
    EXPECT_GT(GameInning::serveFastest_player, -1.f);
    // The argument is the total number of calls so far, not how many more to wait for: after it
    // the log holds two, the good bounce and the ace.
    RunUntilLineCalls(2);
    ASSERT_EQ(LineCalls().size(), 2u);
    EXPECT_TRUE(Has(LineCalls()[1], "\"call\":\"ace\"")) << LineCalls()[1];
    EXPECT_TRUE(Has(LineCalls()[1], "\"loser\":\"AI_PLAYER\""));
    EXPECT_EQ(GameInning::aces_player, 1);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_OVER);
}

TEST_F(LineCall, RallyBallBeyondTheBaselineIsOut) {
    PlayerRallyShot();
    // With vy 3 the ball passes the net about 1.44 m up, so the first contact is the ground at z
    // 0.5, behind the opponent's baseline.
    Launch({0.5f, 1.f, 24.f}, 3.f, {0.5f, 0.f, 0.5f});
    RunUntilLineCalls(1);
    ASSERT_EQ(LineCalls().size(), 1u);
    EXPECT_TRUE(Has(LineCalls()[0], "\"call\":\"out\"")) << LineCalls()[0];
    EXPECT_EQ(GameRule::fail_Player, GameRule::PLAYER);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_OVER);
}

TEST_F(LineCall, SecondBounceOnTheReceiversHalfLosesItThePoint) {
    PlayerRallyShot();
    Launch({0.5f, 1.f, 24.f}, 4.f, {0.5f, 0.f, 6.f});
    RunUntilLineCalls(2);
    const auto calls = LineCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(Has(calls[0], "\"call\":\"good\"")) << calls[0];
    EXPECT_TRUE(Has(calls[1], "\"call\":\"double_bounce\"")) << calls[1];
    EXPECT_EQ(GameRule::fail_Player, GameRule::AI_PLAYER);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_OVER);
}

TEST_F(LineCall, ShotLandingOnTheHittersOwnHalfLosesIt) {
    PlayerRallyShot();
    // z 16 is still above the net's 13.78, so the ball comes down before reaching the net.
    Launch({0.5f, 1.f, 24.f}, 2.f, {0.5f, 0.f, 16.f});
    RunUntilLineCalls(1);
    ASSERT_EQ(LineCalls().size(), 1u);
    EXPECT_TRUE(Has(LineCalls()[0], "\"call\":\"own_side\"")) << LineCalls()[0];
    EXPECT_EQ(GameRule::fail_Player, GameRule::PLAYER);
}

TEST_F(LineCall, NetCordGoesOverAndThePointGoesOn) {
    PlayerRallyShot();
    TennisScript::SetCurrentHitMethod(TennisScript::HIT_TOPSPIN);
    GroundCollisionPlane001::collisionEnbale = true;
    GameControl::gameOver = false;
    // The ball's centre 3 cm above the net's top as it reaches the net.
    const float x = TennisSpace::middleMiddle.x + 0.5f;
    // The top of the net is taken as a straight line from its lowest point in the middle to its
    // highest, so 0.5 m off the centre adds 0.5 / lengthBetweenHighAndLow of the difference.
    const float top = TennisSpace::netHighLowest + 0.5f * (TennisSpace::netHighest - TennisSpace::netHighLowest) /
                                                       TennisSpace::lengthBetweenHighAndLow;
    // Launched level from close by: 0.42 m at 20 m/s takes 0.021 s, in which the ball falls only a
    // few millimetres, so nearly the whole 3 cm is left at the net.
    Place({x, top + 0.03f, 14.2f}, {0.f, 0.f, -20.f});
    RunUntilLineCalls(1);
    const auto all = LineCalls(true);
    ASSERT_GE(all.size(), 2u);
    EXPECT_TRUE(Has(all[0], "\"call\":\"net_cord\"")) << all[0];
    // The stroke began as topspin, so this shows that touching the cord turns the flight pattern
    // into the flat one.
    EXPECT_EQ(TennisScript::currentTennisFlyPattern, TennisScript::HIT_ZHENGPAI);
    EXPECT_FALSE(GameLogic::canAIHitTennis);
    EXPECT_TRUE(Has(all[1], "\"call\":\"good\"")) << all[1];
    EXPECT_LT(GroundCollisionPlane001::collisionPoint.z, TennisSpace::kNetZ);
    EXPECT_NE(GameState::currentGameState, GameState::GAME_OVER);
}

TEST_F(LineCall, DroppedTossRepeatsTheServeWithoutAFault) {
    GameRule::serve_place = GameRule::SERVE_PLACE_3_LEFT;
    TState::SetCurrentState(TState::TENNIS_STATE_NULL);
    TState::SetPlayerServeState(TState::SERVE_STATE_KEEPTHROWPOSE);
    // Equal x and z in `from` and `to` give no horizontal speed. Up at 5 m/s from 2.07 m the toss
    // is in the air for about 1.34 s, inside the 3 s limit of the wait below.
    Launch({1.57f, 2.07f, 26.6f}, 5.f, {1.57f, 0.f, 26.6f});
    RunUntilLineCalls(1, 3.0);
    ASSERT_EQ(LineCalls().size(), 1u);
    EXPECT_TRUE(Has(LineCalls()[0], "\"call\":\"dropped_toss\"")) << LineCalls()[0];
    EXPECT_EQ(GameRule::currentServeFailNum, 0);
    EXPECT_TRUE(GroundCollisionPlane001::isServeFail);
    test::RunSeconds(1.1);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_BEGIN_SERVE);
}

TEST_F(LineCall, GoodBounceIsBrakedBySpinAndSurface) {
    PlayerRallyShot();
    TennisScript::SetCurrentHitMethod(TennisScript::HIT_TOPSPIN);
    GroundCollisionPlane001::collisionEnbale = true;
    GameControl::gameOver = false;
    // Starting 5 cm up and falling at 5 m/s, the ball touches down within about 0.01 s, so it
    // still has nearly the speed given here when the brake acts.
    Place({1.f, 0.05f, 6.f}, {1.f, -5.f, -20.f});
    RunUntilLineCalls(1);
    ASSERT_EQ(LineCalls().size(), 1u);
    // The braking force acts over the next step: v_z ≈ -13, v_x ≈ 0.8.
    test::RunFrames(2);
    EXPECT_NEAR(ball->velocity.z, -13.f, 0.05f);
    EXPECT_NEAR(ball->velocity.x, 0.8f, 0.01f);
}

TEST_F(LineCall, NoJudgingOnceThePointIsOver) {
    PlayerRallyShot();
    Launch({0.5f, 1.f, 24.f}, 3.f, {0.5f, 0.f, 0.5f});
    // Has to come after Launch, which clears the flag. The same shot is called out in
    // RallyBallBeyondTheBaselineIsOut, so the flag alone accounts for the silence.
    GameControl::gameOver = true;
    // No call is expected, so the wait runs to its 2 s limit, well past the 0.85 s the ball needs
    // to land.
    RunUntilLineCalls(1, 2.0);
    EXPECT_TRUE(LineCalls().empty());
}

}  // namespace
}  // namespace game
