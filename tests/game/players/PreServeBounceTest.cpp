#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/players/CharacterClips.h"
#include "game/match/GameControl.h"
#include "game/physics/TennisScript.h"
#include "game/players/FigureJoints.h"

namespace game {
namespace {
using C = CharacterClips;
using PAC = PlayerAnimationControl;

// The bounce before a serve, through the real frame loop: the ball leaves the
// hand 5/13 of the bounce clip in, comes back 22/65 of clip 1 later, and the
// next bounce starts 0.1 s after the clip's length.
class PreServeBounce : public testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* ball = eng::GameObject::Create("Tennis");
        ball->tag = "Tennis";
        body_ = ball->AddComponent<eng::Rigidbody>();
        body_->useGravity = false;
        GameControl::Tennis = TennisScript::staticRigidbody = body_;
        ball->SetActive(false);
    }

    bool InHand() const { return figure_.root && FigureJoints::InHandBall(*figure_.root)->activeSelf(); }
    bool Released() const { return body_->gameObject().activeSelf(); }

    // Seconds of game time until `done` holds, in frames of 1/60 s.
    template <class Done>
    double Until(Done done, double limit = 5.0) {
        const double start = eng::Time::time();
        while (!done() && eng::Time::time() - start < limit) test::RunFrames(1);
        return eng::Time::time() - start;
    }

    eng::Rigidbody* body_ = nullptr;
    test::Figure figure_{Store::man_player};
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(PreServeBounce, BallLeavesTheHandAndComesBackOnTime) {
    const float bounce = C::kClips[C::Bounce].length;
    const float catchAfter = C::kClips[C::WinScores].length * C::kBounceCatch;
    figure_.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    ASSERT_TRUE(InHand());

    EXPECT_NEAR(Until([&] { return Released(); }), bounce * C::kBounceRelease, 1.5 * kFrame);
    EXPECT_FALSE(InHand());
    EXPECT_TRUE(body_->useGravity);
    EXPECT_LT(body_->pendingForce().y, 0.f);  // pushed down by the bounce force in the next step

    EXPECT_NEAR(Until([&] { return InHand(); }), catchAfter, 1.5 * kFrame);
    EXPECT_FALSE(Released());
    EXPECT_FALSE(body_->useGravity);
    EXPECT_EQ(body_->velocity, glm::vec3(0.f));

    // The second bounce: released again one loop (clip length + 0.1 s) after the first.
    const double sinceFirst = bounce * C::kBounceRelease + catchAfter;
    EXPECT_NEAR(Until([&] { return Released(); }) + sinceFirst, bounce + 0.1 + bounce * C::kBounceRelease,
                3 * kFrame);
}

TEST_F(PreServeBounce, ServeIdleAndTossEndTheBounce) {
    for (int next : {PAC::PLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE, PAC::PLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS}) {
        figure_.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
        Until([&] { return Released(); });
        figure_.player()->PlayPlayerAnimation(next);
        EXPECT_TRUE(InHand());
        EXPECT_FALSE(Released());
        EXPECT_GT(Until([&] { return Released(); }, 3.0), 2.9) << "the bounce went on after state " << next;
    }
}

// A second bounce request restarts the loop rather than running two.
TEST_F(PreServeBounce, RepeatedRequestRunsOneLoop) {
    auto* control = figure_.player();
    control->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    test::RunSeconds(0.2);
    control->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    int releases = 0;
    for (double t = 0; t < C::kClips[C::Bounce].length; t += kFrame) {
        const bool before = Released();
        test::RunFrames(1);
        releases += !before && Released();
    }
    EXPECT_EQ(releases, 1);
}

TEST_F(PreServeBounce, ZeroTimeScaleFreezesTheBounce) {
    figure_.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    eng::Time::SetTimeScale(0.f);
    test::RunSeconds(3.0);
    EXPECT_TRUE(InHand());
    EXPECT_FALSE(Released());
    eng::Time::SetTimeScale(1.f);
}

TEST_F(PreServeBounce, StopEndsTheBounceLoop) {
    figure_.player()->PlayPlayerAnimation(PAC::PLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE);
    test::RunSeconds(0.2);
    figure_.player()->StopAllPlayerAnimation();
    EXPECT_EQ(figure_.player()->runningRoutineCount(), 0);
    EXPECT_GT(Until([&] { return Released(); }, 3.0), 2.9);
}

}  // namespace
}  // namespace game
