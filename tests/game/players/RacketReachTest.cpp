// When a stroke lands, the racket head of every figure is where the ball
// really is, and the serve's racket meets the ball at the top of the jump.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/GameControl.h"
#include "game/players/CharacterClips.h"
#include "game/content/characters/CharacterModel.h"
#include "game/content/characters/CharacterMotions.h"
#include "game/match/TennisState.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/store/Store.h"
#include "game/players/FigureJoints.h"
#include "support/Frames.h"

namespace game {
namespace {
using C = CharacterClips;
using PAC = PlayerAnimationControl;
using AIC = AIPlayerAnimationControl;

// The racket's strings reach about 0.15 m around the head's centre.
constexpr float kReach = 0.15f;

struct Figure {
    std::string_view path;
    bool opponent;
};
const Figure kFigures[] = {{Store::man_player, false},
                           {Store::AI_man_player, true},
                           {Store::girl_player, false},
                           {Store::AI_girl_player, true}};

class RacketReach : public testing::TestWithParam<std::tuple<int, int, bool>> {
protected:
    void SetUp() override {
        CharacterModel::RegisterPrefabs();
        figure_ = kFigures[std::get<0>(GetParam())];
        root_ = eng::Resources::Instantiate(figure_.path);
        ASSERT_NE(root_, nullptr);
        // The timing table is built from the player's clips when its component starts.
        if (figure_.opponent) eng::Resources::Instantiate(Store::man_player)->transform.SetPosition({0.f, 0.f, 30.f});
        test::RunFrames(1);
        ASSERT_TRUE(PAC::timingTableBuilt);
        anim_ = root_->GetComponent<eng::Animator>();
    }

    void TearDown() override {
        TennisState::currentState = TennisState::lastCurrentState = TennisState::TENNIS_STATE_NULL;
        GameControl::Tennis = nullptr;
    }

    void Play(int playerState) {
        // A figure returning a serve: the other side has served.
        const bool returning = std::get<2>(GetParam());
        TennisState::currentState = !returning           ? TennisState::TENNIS_STATE_NULL
                                    : figure_.opponent ? TennisState::TENNIS_STATE_PLAYER_HAS_SERVE
                                                       : TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE;
        if (figure_.opponent)
            root_->GetComponent<AIC>()->PlayAIAnimation(playerState - 1);  // opponent states are one lower
        else
            root_->GetComponent<PAC>()->PlayPlayerAnimation(playerState);
    }

    // The racket head after `seconds` of the state just played.
    glm::vec3 RacketAfter(float seconds) {
        anim_->Advance(0.f);  // the state's first frame shows its start
        anim_->Advance(seconds);
        return Racket();
    }

    // As drawn: the frames here are not, so the reaches go on when it is read.
    glm::vec3 Racket() const {
        anim_->ShowReaches();
        return FigureJoints::RacketHead(*root_)->position();
    }

    Figure figure_{};
    eng::GameObject* root_ = nullptr;
    eng::Animator* anim_ = nullptr;
};

// A ball flies in from 8 m in front of the figure, falling, to pass its
// feet's plane where the figure usually meets it, or a quarter metre higher
// or lower. The figure plays the stroke as its mover does: the ready clip at
// once, the hit clip its reach time before the ball arrives (within a frame).
// The stroke lands in the frame the ball crosses the plane, with the racket
// as the frame before drew it: the racket head is on the ball then.
TEST_P(RacketReach, RacketHeadMeetsTheBallWhereverItComes) {
    const int stroke = std::get<1>(GetParam());
    const glm::vec3 planned = CharacterMotions::ContactPoint(stroke, figure_.opponent, std::get<2>(GetParam()));
    const bool overhead = stroke == C::highPressure || stroke == C::highPressureLow;
    for (float rise : {-0.25f, 0.f, 0.25f}) {
        // The stroke lands as the ball reaches the feet's plane.
        const glm::vec3 at{planned.x, planned.y + (overhead ? 0.f : rise), 0.f};
        if (at.y < 0.3f) continue;
        eng::GameObject* ballObject = eng::GameObject::Create("Tennis");
        auto* ball = ballObject->AddComponent<eng::Rigidbody>();
        ballObject->AddComponent<eng::SphereCollider>()->radius = 0.033f;
        constexpr float kSpeed = 16.f, kFlight = 0.5f;
        ball->velocity = {0.f, 0.f, -kSpeed};
        ball->SetPosition(at + glm::vec3(0.f, 0.5f * 9.8f * kFlight * kFlight, kSpeed * kFlight));
        GameControl::Tennis = ball;

        Play(PAC::ReadyStateOf(stroke));
        const float reachHit = PAC::strokeTiming[stroke].ReachHitTime;
        bool hitPlayed = false;
        glm::vec3 drawn = Racket();
        float distance = 1e9f;
        for (int frame = 0; frame < 60 && distance > 1e8f; ++frame) {
            if (!hitPlayed && (ball->position().z - at.z) / kSpeed <= reachHit) {
                Play(PAC::HitStateOf(stroke));
                hitPlayed = true;
            }
            drawn = Racket();
            test::RunFrames(1);
            if (ball->position().z <= at.z) distance = glm::distance(drawn, ball->position());
        }
        EXPECT_LT(distance, kReach) << figure_.path << " stroke " << stroke << ", ball " << rise
                                    << " m off the planned height: racket (" << drawn.x << ", " << drawn.y << ", "
                                    << drawn.z << ")";
        eng::Destroy(ballObject);
        test::RunFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiguresAllStrokes, RacketReach,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, int(C::kStrokeCount)),
                                          testing::Values(false)));
INSTANTIATE_TEST_SUITE_P(AllFiguresReturningServes, RacketReach,
                         testing::Combine(testing::Range(0, 4),
                                          testing::Values(C::forehandAfterLand, C::forehandDoubleAfterLand,
                                                          C::backhandAfterLand, C::backhandDoubleAfterLand,
                                                          C::leftHandBackspin, C::rightHandBackspin),
                                          testing::Values(true)));

class ReachLetsGo : public RacketReach {};

// The reach holds the racket on the ball only until the ball is struck
// (it flies back the way it came) or has gone by unstruck: the
// follow-through is the clip's own again within a fifth of a second.
TEST_P(ReachLetsGo, OnceTheBallIsStruckOrGoneBy) {
    const int stroke = std::get<1>(GetParam());
    for (bool struck : {true, false}) {
        eng::GameObject* ballObject = eng::GameObject::Create("Tennis");
        auto* ball = ballObject->AddComponent<eng::Rigidbody>();
        ball->useGravity = false;
        ball->velocity = {0.f, 0.f, -16.f};
        ball->SetPosition({0.8f, 1.f, 4.f});
        GameControl::Tennis = ball;
        Play(PAC::HitStateOf(stroke));
        const eng::ChainReach* reach = anim_->reach(0);
        ASSERT_NE(reach, nullptr);
        for (int frame = 0; frame < 60 && ball->position().z > 0.f; ++frame) test::RunFrames(1);
        EXPECT_GT(reach->weight, 0.99f) << "on the ball as it arrives";
        if (struck) ball->velocity = -ball->velocity;
        test::RunSeconds(struck ? 0.2 : 0.35);
        EXPECT_EQ(reach->weight, 0.f) << (struck ? "struck" : "gone by");
        eng::Destroy(ballObject);
        test::RunFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, ReachLetsGo,
                         testing::Combine(testing::Values(0, 1), testing::Values(int(C::forehandAfterLand)),
                                          testing::Values(false)));

// The return poses are far from the rally ones: a figure returning a serve
// that played the rally clip would miss the ball.
TEST(ReturnPose, LiesAwayFromTheRallyPose) {
    for (bool opponent : {false, true}) {
        for (int stroke = 0; stroke < int(C::kStrokeCount); ++stroke) {
            if (!C::HasReturnPose(stroke)) continue;
            EXPECT_GT(glm::distance(CharacterMotions::ContactPoint(stroke, opponent, true),
                                    CharacterMotions::ContactPoint(stroke, opponent, false)),
                      2.f * kReach)
                << "stroke " << stroke;
        }
    }
}

class ServeReach : public RacketReach {};

// The serve jump lifts the body so that the point 2.8 m above its feet meets
// the ball after the jump's rise; the racket head is there then, also for an
// opponent whose animations were stopped (speed 0) before it served.
TEST_P(ServeReach, RacketHeadMeetsTheBallAtTheTopOfTheServe) {
    if (figure_.opponent) {
        auto* control = root_->GetComponent<AIC>();
        control->StopAllAIAnimation();
        control->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE);
        control->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS);
        control->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT);
    } else {
        Play(PAC::PLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT);
    }
    const glm::vec3 racket = RacketAfter(PAC::jumpTime);
    EXPECT_LT(glm::distance(racket, glm::vec3(0.f, 2.8f, 0.f)), kReach)
        << figure_.path << ": racket (" << racket.x << ", " << racket.y << ", " << racket.z << ")";
}

INSTANTIATE_TEST_SUITE_P(AllFigures, ServeReach,
                         testing::Combine(testing::Range(0, 4), testing::Values(0), testing::Values(false)));

}  // namespace
}  // namespace game
