#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameInning.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/rally/ServeSequence.h"
#include "game/rally/StrokeSequence.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/TennisScript.h"
#include "game/presentation/Playing_UI.h"
#include "game/players/AIPlayerDifficulty.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/Player.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/players/PlayerMove.h"
#include "support/Frames.h"

namespace game {
namespace {

using TS = TennisScript;
using State = TennisState;

// The rally component, a ball and both bodies, without models.
class Rally : public testing::Test {
protected:
    void SetUp() override {
        ball = eng::GameObject::Create("Tennis")->AddComponent<eng::Rigidbody>();
        ball->useGravity = false;
        GameControl::Tennis = ball;
        logic = eng::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
        eng::GameObject* p = eng::GameObject::Create("player");
        p->transform.SetPosition({-0.42f, 0.f, 26.6f});
        p->AddComponent<Player>();
        p->AddComponent<PlayerMove>();
        eng::GameObject* a = eng::GameObject::Create("opponent");
        a->transform.SetPosition({0.5f, 0.f, 1.f});
        a->AddComponent<AIPlayerMove>();
        MatchHooks::Get().playSound = [this](AudioName clip) { sounds.push_back(clip); };
        PlayerAnimationControl::jumpTime = 0.f;
        test::RunFrames(1);
    }

    // The player's serve from the right, struck with the finger's path from `from` to `to`.
    void Serve(glm::vec3 from, glm::vec3 to) {
        GameRule::serve_place = GameRule::SERVE_PLACE_4_RIGHT;
        ball->SetPosition({-0.42f, 3.f, 26.6f});
        ball->velocity = glm::vec3(0.f);
        GameLogic::touchStartPosition = from;
        GameLogic::touchMovedPosition = to;
        GameLogic::fingerTouchTime = 0.1f;
        logic->StartRoutine("serve", ServeSequence::Player_startHitTennis(*logic, 0.02f));
    }

    eng::Rigidbody* ball = nullptr;
    GameLogic* logic = nullptr;
    std::vector<AudioName> sounds;
};

struct SwipeCase {
    const char* name;
    glm::vec3 to;  // from (400, 100)
    int pattern;
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class ServeSwipe : public Rally, public testing::WithParamInterface<SwipeCase> {};

// A tap serves flat; an upward swipe aims a flat serve; a downward one slices.
TEST_P(ServeSwipe, GivesTheServeKind) {
    Serve({400.f, 100.f, 0.f}, GetParam().to);
    EXPECT_EQ(TS::currentTennisFlyPattern, GetParam().pattern);
    EXPECT_EQ(State::currentState, int(State::TENNIS_STATE_PLAYER_HAS_SERVE));
    EXPECT_EQ(State::serve_state, int(State::SERVE_STATE_FINISH_SERVE));
    // Counted at the strike, before the ball lands.
    EXPECT_EQ(GameInning::firstServeSum_player, 1);
    EXPECT_EQ(GameInning::firstServeSuccess_player, 1);
}

INSTANTIATE_TEST_SUITE_P(Swipes, ServeSwipe,
                         testing::Values(SwipeCase{"Tap", {401.f, 101.f, 0.f}, TS::HIT_SERVE_ZHENGPAI},
                                         SwipeCase{"Up", {420.f, 300.f, 0.f}, TS::HIT_SERVE_ZHENGPAI},
                                         SwipeCase{"Down", {420.f, 10.f, 0.f}, TS::HIT_SERVE_BACKSPIN}),
                         [](const auto& info) { return std::string(info.param.name); });

// The receiver starts to run 0.14 s after the serve's strike and the ball
// is handed to its side then.
TEST_F(Rally, OpponentRunsAfterTheServeReactionTime) {
    Serve({400.f, 100.f, 0.f}, {400.f, 100.f, 0.f});
    EXPECT_FALSE(GameControl::tennisRunningToPlayer);
    const glm::vec3 before = AIPlayerMove::TennisReachPosition;
    test::RunSeconds(0.1);
    EXPECT_EQ(AIPlayerMove::TennisReachPosition, before);
    test::RunSeconds(0.1);
    EXPECT_NE(AIPlayerMove::TennisReachPosition, before);
}

// An opponent's first serve kind is a toss left unstruck: it still sounds
// and hands the ball to the player's side.
TEST_F(Rally, UnstruckOpponentServeStillHandsTheBallOver) {
    AIPlayerDifficulty::serveTempMethod1.cards.fill(0);  // the card of no serve kind
    AIPlayerDifficulty::serveTempMethod1.count = 10;
    ball->SetPosition({0.5f, 3.f, 1.f});
    logic->StartRoutine("serve", ServeSequence::AI_startHitTennis(*logic, 0.f, 0.02f));
    EXPECT_EQ(ball->velocity, glm::vec3(0.f));
    EXPECT_TRUE(GameControl::tennisRunningToPlayer);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], AudioName::HitTennis);
    EXPECT_EQ(GameInning::firstServeSum_AI, 1);
}

struct TriggerCase {
    const char* name;
    int hitMethod;
    bool bounced;    // the ball has bounced on the player's side
    float sideways;  // of the ball from the contact the run was for, m
    bool struck;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class PlayerTrigger : public Rally, public testing::WithParamInterface<TriggerCase> {};

// The player stands where its run ended, the hit window open, and the ball
// comes in past the contact depth: the stroke is made only where the racket
// can meet the ball, and never as a volley of a ball that has bounced.
TEST_P(PlayerTrigger, StrikesOnlyABallTheRacketCanMeet) {
    const TriggerCase& c = GetParam();
    const glm::vec3 feet{0.f, 0.f, 24.f}, contact{1.1f, 0.f, 24.f};
    GameLogic::player->transform.SetPosition(feet);
    PlayerMove::PlayerRunToDestination = feet;
    PlayerMove::TennisReachPosition = contact;
    TS::playerCurrentHitMethod = c.hitMethod;
    GroundCollisionPlane001::CollisionPlayerSide = c.bounced;
    GameLogic::canPlayerHitTennis = true;
    GameLogic::touchStartPosition = {400.f, 100.f, 0.f};
    GameLogic::touchMovedPosition = {400.f, 400.f, 0.f};
    GameLogic::fingerTouchTime = 0.2f;
    GameLogic::touchEnd = true;
    const glm::vec3 incoming{0.f, -1.f, 12.f};
    ball->SetPosition({contact.x + c.sideways, 1.f, contact.z + 0.1f});
    ball->velocity = incoming;
    State::SetCurrentState(State::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
    StrokeSequence::PlayerStrokeTrigger(*logic);
    test::RunFrames(2);
    if (c.struck) {
        EXPECT_LT(ball->velocity.z, 0.f) << "returned towards the opponent";
        EXPECT_EQ(State::currentState, int(State::TENNIS_STATE_IS_RUNNING_TO_AI));
    } else {
        EXPECT_EQ(ball->velocity, incoming) << "the ball flies on";
        EXPECT_EQ(State::currentState, int(State::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE));
        EXPECT_TRUE(sounds.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Balls, PlayerTrigger,
    testing::Values(TriggerCase{"AfterTheBounceAtTheContact", TS::PLAYER_HIT_METHOD_AFTER_LAND, true, 0.f, true},
                    TriggerCase{"AfterTheBounceFarToTheSide", TS::PLAYER_HIT_METHOD_AFTER_LAND, true, 2.5f, false},
                    TriggerCase{"VolleyAtTheContact", TS::PLAYER_HIT_METHOD_VOLLEY, false, 0.f, true},
                    TriggerCase{"VolleyOfABallThatBounced", TS::PLAYER_HIT_METHOD_VOLLEY, true, 0.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReactionCase {
    const char* name;
    bool isHit;
    int playerHitMethod;
    double wait;  // seconds before the opponent starts to run
};
void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.name; }

class Reaction : public Rally, public testing::WithParamInterface<ReactionCase> {};

TEST_P(Reaction, OpponentWaitsByTheStrokeItAnswers) {
    const ReactionCase& c = GetParam();
    TS::playerCurrentHitMethod = c.playerHitMethod;
    const glm::vec3 contact{1.f, 1.3f, 3.f};
    logic->StartRoutine("wait", StrokeSequence::WaitAIActionTime(contact, {0.f, 2.f, -25.f}, c.isHit));
    if (c.wait == 0.0) {
        EXPECT_EQ(AIPlayerMove::TennisReachPosition, contact);
        return;
    }
    test::RunSeconds(c.wait - 0.05);
    EXPECT_NE(AIPlayerMove::TennisReachPosition, contact);
    test::RunSeconds(0.07);
    EXPECT_EQ(AIPlayerMove::TennisReachPosition, contact);
}

INSTANTIATE_TEST_SUITE_P(Strokes, Reaction,
                         testing::Values(ReactionCase{"AfterABlockAtOnce", true, TS::PLAYER_HIT_METHOD_BLOCK, 0.0},
                                         ReactionCase{"AfterAStroke", true, TS::PLAYER_HIT_METHOD_AFTER_LAND, 0.16},
                                         ReactionCase{"AfterAServe", false, TS::PLAYER_HIT_METHOD_NULL, 0.14}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OccasionCase {
    float bestHitTime;
    int verdict;
};
void PrintTo(const OccasionCase& c, std::ostream* os) { *os << "best hit time " << c.bestHitTime; }

class HitOccasion : public testing::TestWithParam<OccasionCase> {};

TEST_P(HitOccasion, JudgesTheTiming) {
    EXPECT_EQ(StrokeSequence::JudgeHitOccasion(GetParam().bestHitTime), GetParam().verdict);
}

constexpr int kNone = StrokeSequence::kNoVerdict;
INSTANTIATE_TEST_SUITE_P(Timings, HitOccasion,
                         testing::Values(OccasionCase{0.f, Playing_UI::GOOD}, OccasionCase{0.1f, Playing_UI::GOOD},
                                         OccasionCase{-0.1f, Playing_UI::GOOD}, OccasionCase{0.5f, kNone},
                                         OccasionCase{0.9f, kNone}, OccasionCase{-0.9f, kNone},
                                         OccasionCase{0.95f, Playing_UI::LATE}, OccasionCase{-0.95f, Playing_UI::EARLY},
                                         OccasionCase{1.f, Playing_UI::LATE}));

// A stroke fired with the finger still down is late: never the high-speed trail.
TEST(Trail, LateStrokeGetsTheLowSpeedTrail) {
    GameLogic::bestHitTime = 1.f;
    EXPECT_FALSE(StrokeSequence::HighSpeedTrail({0.f, 0.f, -40.f}, true, false));
    GameLogic::bestHitTime = 0.f;
    EXPECT_TRUE(StrokeSequence::HighSpeedTrail({0.f, 0.f, -40.f}, true, false));
}

}  // namespace
}  // namespace game
