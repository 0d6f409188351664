/*
 * Drives the movers of the player and the opponent through real frames and checks their jumps,
 * replanned strokes, run destinations, recovery after a serve and change of stroke to a slice. The
 * movers are called through static functions and leave their plan in static members, so the tests
 * assign the hit method, run mode or match state first, call the mover, and then read the
 * destination, the move state or the body's height. Some results are there as soon as the call
 * returns; others need frames to pass.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/TennisState.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/Player.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/players/PlayerMove.h"
#include "support/Frames.h"

namespace game {
namespace {

using TS = TennisScript;

// Both bodies on their baselines and a ball, without models or animation.
class Movers : public testing::Test {
protected:
    void SetUp() override {
        ball = eng::GameObject::Create("Tennis")->AddComponent<eng::Rigidbody>();
        // Without gravity the ball keeps the velocity a test gives it, so its flight is a straight
        // line.
        ball->useGravity = false;
        GameControl::Tennis = ball;
        player = eng::GameObject::Create("player");
        player->transform.SetPosition({0.5f, 0.f, 26.f});
        player->AddComponent<Player>();
        playerMove = player->AddComponent<PlayerMove>();
        opponent = eng::GameObject::Create("opponent");
        opponent->transform.SetPosition({0.5f, 0.f, 1.f});
        opponentMove = opponent->AddComponent<AIPlayerMove>();
        // The components start in this frame, before a test calls their static functions.
        test::RunFrames(1);
    }

    // Lowest feet over `frames` frames.
    float Lowest(eng::GameObject* body, int frames) {
        // Counting the height before the first frame means that zero frames give the present
        // height.
        float lowest = body->transform.position().y;
        for (int i = 0; i < frames; ++i) {
            test::RunFrames(1);
            lowest = std::min(lowest, body->transform.position().y);
        }
        return lowest;
    }

    eng::Rigidbody* ball = nullptr;
    eng::GameObject* player = nullptr;
    eng::GameObject* opponent = nullptr;
    PlayerMove* playerMove = nullptr;
    AIPlayerMove* opponentMove = nullptr;
};

// The two flags pick one of four jump calls: serve or smash, for the player or the opponent.
struct JumpCase {
    const char* name;
    bool ai;
    bool smash;
    float ballHeight, ballUp;  // a ball lower than the jump's aim
};
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

// Movers already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Jumps : public Movers, public testing::WithParamInterface<JumpCase> {};

// A jump rises towards the ball and comes back by the same way; however
// low the ball, the feet never go below the floor.
TEST_P(Jumps, LandWhereTheyStartedAndNeverBelowTheFloor) {
    const JumpCase& c = GetParam();
    // No animation component is here to supply the stroke timings, so they are set by hand before
    // the jump is asked for.
    PlayerAnimationControl::jumpTime = 0.3f;
    PlayerAnimationControl::loadTime = 0.7f;
    PlayerAnimationControl::highPressureReachHitTime = 0.3f;
    PlayerAnimationControl::highPressureAfterHitTime = 0.5f;
    eng::GameObject* body = c.ai ? opponent : player;
    const glm::vec3 start = body->transform.position();
    ball->SetPosition({start.x, c.ballHeight, start.z});
    ball->velocity = {0.f, c.ballUp, 0.f};
    if (c.ai && c.smash) AIPlayerMove::LetAIPlayerReachTennisWhenHitHighPressure();
    if (c.ai && !c.smash) AIPlayerMove::LetPlayerReachTennisWhenServe();
    if (!c.ai && c.smash) PlayerMove::LetPlayerReachTennisWhenHitHighPressure();
    if (!c.ai && !c.smash) PlayerMove::LetPlayerReachTennisWhenServe();
    // The call itself must enter the jump, before a frame runs. Otherwise the checks below would
    // hold for a body that never left the floor.
    ASSERT_EQ(c.ai ? AIPlayerMove::AIplayerCurrentMoveState : PlayerMove::playerCurrentMoveState,
              int(RunPlanner::REACH_TENNIS));
    // The upward speed matters only while the jump is planned; from here the ball hangs still.
    ball->velocity = glm::vec3(0.f);
    // 80 frames of 1/60 s are about 1.33 s, longer than the serve's 0.3 + 0.7 s and the smash's
    // 0.3 + 0.5 s, so the jump is over when the state is read.
    EXPECT_GE(Lowest(body, 80), 0.f);
    EXPECT_NE(c.ai ? AIPlayerMove::AIplayerCurrentMoveState : PlayerMove::playerCurrentMoveState,
              int(RunPlanner::REACH_TENNIS));
    const glm::vec3 end = body->transform.position();
    EXPECT_NEAR(end.y, start.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, Jumps,
                         testing::Values(JumpCase{"PlayerServe", false, false, 2.5f, 2.f},
                                         JumpCase{"PlayerSmash", false, true, 3.f, 1.f},
                                         JumpCase{"OpponentServe", true, false, 2.5f, 2.f},
                                         JumpCase{"OpponentSmash", true, true, 3.f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten frames are about 0.17 s, still inside the 0.3 s jump time, so the body is in the air when it
// is stopped. No frame runs between the stop and the last check: stopMove itself has to put the
// feet down.
TEST_F(Movers, AJumpBrokenOffLandsOnTheFloor) {
    PlayerAnimationControl::jumpTime = 0.3f;
    PlayerAnimationControl::loadTime = 0.7f;
    ball->SetPosition({0.5f, 4.f, 26.f});
    PlayerMove::LetPlayerReachTennisWhenServe();
    test::RunFrames(10);
    ASSERT_GT(player->transform.position().y, 0.1f);
    PlayerMove::stopMove();
    EXPECT_FLOAT_EQ(player->transform.position().y, 0.f);
}

// A stand skips the frame that stops the routines of the stroke before;
// a second stand must still leave one stroke's routines, not two.
TEST_F(Movers, ReplanWhileStandingKeepsOneStroke) {
    TS::playerCurrentHitMethod = TS::PLAYER_HIT_METHOD_AFTER_LAND;
    ball->SetPosition({0.f, 1.f, 0.f});
    // The ball needs 26 / 5 = 5.2 s to reach the player's baseline, while the two waits below take
    // only 0.2 s together.
    ball->velocity = {0.f, 0.f, 5.f};  // seconds away: the hit clip waits
    PlayerMove::playerCurrentRunMode = PlayerMove::PLAYER_MODE_RIGHT_HAND_AFTER_LAND;
    PlayerMove::setRunToDestination(player->transform.position(), player->transform.position() + glm::vec3(0.1f, 0, 0));
    test::RunFrames(6);
    // The count after one plan is the measure for the second. It must be above zero, or the final
    // comparison could pass with no routine running at all.
    const int once = playerMove->runningRoutineCount();
    ASSERT_GT(once, 0);
    PlayerMove::setRunToDestination(player->transform.position(), player->transform.position() + glm::vec3(-0.1f, 0, 0));
    test::RunFrames(6);
    EXPECT_EQ(playerMove->runningRoutineCount(), once);
}

// Each ball flies towards the figure that plays it, and the planned z must be exactly that side's
// limit, not merely behind it.
TEST_F(Movers, RunsStopShortOfTheNet) {
    TS::playerCurrentHitMethod = TS::PLAYER_HIT_METHOD_VOLLEY;
    PlayerMove::NewRunToTheBestPlaceToHitTennis(player->transform.position(), {0.5f, 1.3f, 14.f}, {0, 0, 10});
    EXPECT_FLOAT_EQ(PlayerMove::PlayerRunToDestination.z, TennisSpace::closetHitZPosition_player);
    TS::AIplayerCurrentHitMethod = TS::AIPLAYER_HIT_METHOD_VOLLEY;
    AIPlayerMove::NewRunToTheBestPlaceToHitTennis(opponent->transform.position(), {0.5f, 1.3f, 13.f}, {0, 0, -10});
    EXPECT_FLOAT_EQ(AIPlayerMove::AIPlayerRunToDestination.z, TennisSpace::closetHitZPosition_AIplayer);
}

// The point is refused though it lies half a metre off the origin on x and z: the player's
// destination reads zero after the call. The opponent stands at z 1, close to that point, and must
// be able to run there.
TEST_F(Movers, OnlyThePlayerRejectsADestinationAtTheOrigin) {
    PlayerMove::setRunToDestination(player->transform.position(), {0.5f, 0.f, 0.5f});
    EXPECT_EQ(PlayerMove::PlayerRunToDestination, glm::vec3(0.f));
    AIPlayerMove::setRunToDestination(opponent->transform.position(), {0.5f, 0.f, 0.5f});
    EXPECT_EQ(AIPlayerMove::AIPlayerRunToDestination, glm::vec3(0.5f, 0.f, 0.5f));
}

// The x values passed in, 3 and 2.5 for the player, lie well off the centre line, so a destination
// at m comes from the serve rule. The state has to be set before the call.
TEST_F(Movers, RecoveryAfterOwnServeEndsOnTheCentreLine) {
    const float m = TennisSpace::middleMiddle.x;
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    PlayerMove::RunToResetPosition({3.f, 0.f, 3.f}, {2.5f, 0.f, 26.f});
    EXPECT_FLOAT_EQ(PlayerMove::PlayerRunToDestination.x, m);
    // The opponent's rule holds one rally step later too.
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
    // Both state changes are needed: with this one alone, the state before it would be the
    // player's serve from above.
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    AIPlayerMove::RunToResetPosition({3.f, 0.f, 23.f}, {-1.5f, 0.f, 1.f});
    EXPECT_FLOAT_EQ(AIPlayerMove::AIPlayerRunToDestination.x, m);
}

// A run mode before arrival and the one wanted after it; equal values mean the stroke is kept.
struct SliceCase {
    int mode;
    int expected;
};
void PrintTo(const SliceCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class OpponentSlice : public Movers, public testing::WithParamInterface<SliceCase> {};

// With a slice drawn, the opponent's groundstrokes and blocks become slices
// before its clips are timed; volleys and smashes stay.
TEST_P(OpponentSlice, ConvertsOnArrival) {
    AIPlayerMove::SetHitMethod(TS::HIT_BACKSPIN);
    AIPlayerMove::AIplayerCurrentRunMode = GetParam().mode;
    // The destination is the opponent's own position, so it has no way to run and six frames are
    // enough to see the change.
    AIPlayerMove::setRunToDestination(opponent->transform.position(), opponent->transform.position());
    test::RunFrames(6);
    EXPECT_EQ(AIPlayerMove::AIplayerCurrentRunMode, GetParam().expected);
}

using AM = AIPlayerMove;
// The side is kept: right-hand modes, the two-handed one included, turn into the right-hand slice
// and left-hand modes into the left-hand one. The last two rows expect no change.
INSTANTIATE_TEST_SUITE_P(
    Modes, OpponentSlice,
    testing::Values(SliceCase{AM::AIPLAYER_MODE_RIGHT_HAND_AFTER_LAND, AM::AIPLAYER_MODE_RIGHT_HAND_BACKSPIN},
                    SliceCase{AM::AIPLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND, AM::AIPLAYER_MODE_RIGHT_HAND_BACKSPIN},
                    SliceCase{AM::AIPLAYER_MODE_RIGHT_HAND_BLOCK, AM::AIPLAYER_MODE_RIGHT_HAND_BACKSPIN},
                    SliceCase{AM::AIPLAYER_MODE_LEFT_HAND_AFTER_LAND, AM::AIPLAYER_MODE_LEFT_HAND_BACKSPIN},
                    SliceCase{AM::AIPLAYER_MODE_LEFT_HAND_BLOCK, AM::AIPLAYER_MODE_LEFT_HAND_BACKSPIN},
                    SliceCase{AM::AIPLAYER_MODE_RIGHT_HAND_VOLLEY, AM::AIPLAYER_MODE_RIGHT_HAND_VOLLEY},
                    SliceCase{AM::AIPLAYER_MODE_HIGH_PRESSURE_HIGH, AM::AIPLAYER_MODE_HIGH_PRESSURE_HIGH}));

}  // namespace
}  // namespace game
