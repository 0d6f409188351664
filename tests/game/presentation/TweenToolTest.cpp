/*
 * Runs real frames and samples alpha, position and scale at chosen moments to pin down the timing
 * of the tween helpers and of the HUD banners. FadeInOut and MoveInOut go out, hold and come back
 * even at time scale 0, while PingBang follows the scaled clock and swings until its target is
 * destroyed. The helpers answer nullptr when target or values do not suit the tween. The time
 * scale is global, so the tests that depend on it set it themselves.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/presentation/Tween_Tool.h"
#include "game/presentation/UI_Animation_Controller.h"
#include "support/Frames.h"

namespace game {
namespace {

// Red, green and blue differ from each other and from 0 and 1, so a tween that touched more than
// the alpha would show. Fades start from alpha 0, pulses pass 1.
eng::UiImage* MakeImage(float alpha = 0.f) {
    auto* image = eng::GameObject::Create("image")->AddComponent<eng::UiImage>();
    image->color = {0.2f, 0.4f, 0.6f, alpha};
    return image;
}

TEST(TweenTool, FadeNeedsATextOrAnImage) {
    eng::GameObject* plain = eng::GameObject::Create("plain");
    // A bare transform has nothing to fade: the call answers nullptr and leaves the position
    // alone.
    EXPECT_EQ(Tween_Tool::FadeInOut(&plain->transform, 0.5f, 0.5f), nullptr);
    EXPECT_EQ(plain->transform.localPosition, glm::vec3(0.f));
    auto* text = eng::GameObject::Create("text")->AddComponent<eng::UiText>();
    EXPECT_NE(Tween_Tool::FadeInOut(text, 0.5f, 0.5f), nullptr);
}

TEST(TweenTool, FadeAndSlideMoveWhilePlayIsFrozen) {
    eng::Time::SetTimeScale(0.f);
    eng::UiImage* image = MakeImage();
    auto fade = Tween_Tool::FadeInOut(image, 0.5f, 0.5f);
    ASSERT_NE(fade, nullptr);
    // 0.5 s in, 0.5 s held and 0.5 s out make 1.5 s.
    EXPECT_FLOAT_EQ(fade->duration(), 1.5f);
    eng::Transform& placement = eng::GameObject::Create("banner")->transform;
    Tween_Tool::MoveInOut(&placement, 0.8f, 0.5f, {0.f, -40.f, 0.f});
    test::RunSeconds(0.5);
    EXPECT_NEAR(image->color.a, 1.f, 0.05f);
    EXPECT_NEAR(image->color.r, 0.2f, 1e-5f);  // only the alpha moves
    // Now 0.9 s in: the slide out took 0.8 s and the hold lasts until 1.3 s, so the banner stands
    // at -40.
    test::RunSeconds(0.4);
    EXPECT_NEAR(placement.localPosition.y, -40.f, 1.f);
    // At 2.2 s both are over: the fade after 1.5 s, the slide after 0.8 + 0.5 + 0.8 = 2.1 s.
    test::RunSeconds(1.3);
    EXPECT_NEAR(image->color.a, 0.f, 1e-4f);
    EXPECT_NEAR(placement.localPosition.y, 0.f, 1e-3f);
}

TEST(TweenTool, SlideStartedWhileOutReturnsToTheDisplacedPlace) {
    eng::Transform& placement = eng::GameObject::Create("banner")->transform;
    Tween_Tool::MoveInOut(&placement, 0.8f, 0.5f, {0.f, -40.f, 0.f});
    test::RunSeconds(1.0);  // out and holding
    const glm::vec3 displaced = placement.localPosition;
    ASSERT_NEAR(displaced.y, -40.f, 1e-3f);
    // The target is -80, 40 beyond the present -40. A slide returns to where it stood when it was
    // started, so it ends at -40 and not at 0, and the first slide's way back must not pull it
    // there.
    Tween_Tool::MoveInOut(&placement, 0.8f, 0.5f, displaced - glm::vec3(0.f, 40.f, 0.f));
    test::RunSeconds(3.0);
    EXPECT_NEAR(placement.localPosition.y, displaced.y, 1e-3f);
}

TEST(TweenTool, PulseRunsOnScaledTimeWithoutEnd) {
    eng::Time::SetTimeScale(1.f);
    eng::UiImage* image = MakeImage(1.f);
    // The span carries the far end of the swing, here a single alpha of 0; the near end is the
    // image's own alpha of 1.
    const std::array<float, 1> invisible = {0.f};
    auto pulse = Tween_Tool::PingBang(image, Tween_Tool::TweenType_ALPHA, 0.5f, 9.f, invisible);
    ASSERT_NE(pulse, nullptr);
    test::RunSeconds(0.5);
    EXPECT_NEAR(image->color.a, 0.f, 0.05f);
    eng::Time::SetTimeScale(0.f);
    // Two seconds at scale 0 do not advance the pulse; it stays at the low end it had reached.
    test::RunSeconds(2.0);
    EXPECT_NEAR(image->color.a, 0.f, 0.05f);  // frozen with play
    eng::Time::SetTimeScale(1.f);
    test::RunSeconds(0.5);
    EXPECT_NEAR(image->color.a, 1.f, 0.05f);
    // A full swing takes 1 s. Ten of them return to alpha 1 and the last 0.25 s is half of the way
    // down, which gives 0.5.
    test::RunSeconds(10.25);
    EXPECT_NEAR(image->color.a, 0.5f, 0.1f);  // still pulsing, mid-way down
    EXPECT_TRUE(pulse->active());
    // A pulse has no end of its own, so it has to stop with its target. The test still holds the
    // handle and can ask it afterwards.
    eng::Destroy(&image->gameObject());
    test::RunFrames(2);
    EXPECT_FALSE(pulse->active());
}

TEST(TweenTool, PulseNeedsTheRightKindOfTargetAndEnoughValues) {
    eng::UiImage* image = MakeImage(1.f);
    auto* text = eng::GameObject::Create("text")->AddComponent<eng::UiText>();
    const std::array<float, 3> red = {1.f, 0.f, 0.f};
    // Three refusals: a colour pulse on a text, a scale pulse on an image, and a colour pulse
    // given two values where three are needed.
    EXPECT_EQ(Tween_Tool::PingBang(text, Tween_Tool::TweenType_COLOR, 0.5f, 0.f, red), nullptr);
    EXPECT_EQ(Tween_Tool::PingBang(image, Tween_Tool::TweenType_SCALE, 0.5f, 0.f, red), nullptr);
    EXPECT_EQ(Tween_Tool::PingBang(image, Tween_Tool::TweenType_COLOR, 0.5f, 0.f, std::span<const float>(red).first(2)),
              nullptr);
    eng::Transform& placement = eng::GameObject::Create("hint")->transform;
    const std::array<float, 3> big = {1.2f, 1.2f, 1.f};
    // Scale is accepted on a transform and swings from 1 to 1.2 and back, half a second each way.
    ASSERT_NE(Tween_Tool::PingBang(&placement, Tween_Tool::TweenType_SCALE, 0.5f, 0.f, big), nullptr);
    test::RunSeconds(0.5);
    EXPECT_NEAR(placement.localScale.x, 1.2f, 0.02f);
    test::RunSeconds(0.5);
    EXPECT_NEAR(placement.localScale.x, 1.f, 0.02f);
}

TEST(BannerAnimation, UnknownElementPlaysNothingAndTimesComeOnTheFirstFrame) {
    auto* animator = eng::GameObject::Create("hud")->AddComponent<UI_Animation_Controller>();
    animator->speedUI = MakeImage();
    // Before the first frame the field still holds its initial 1; the first update replaces it
    // with 1.5, so code that reads the times earlier gets other values.
    EXPECT_FLOAT_EQ(animator->middleShowTime, 1.f);
    animator->Play(8);
    animator->Play(-1);
    test::RunFrames(1);
    EXPECT_FLOAT_EQ(animator->middleShowTime, 1.5f);
    EXPECT_FLOAT_EQ(animator->hitOccasionTime, 1.1f);
    EXPECT_FLOAT_EQ(animator->topspinShowTime, 2.1f);
    // A second is long enough for a wrongly started banner to have left its place.
    test::RunSeconds(1.0);
    EXPECT_EQ(animator->speedUI->transform().localPosition, glm::vec3(0.f));
    animator->Play(UI_Animation_Controller::SpeedUI_font);
    // By 0.85 s the slide has reached -40 and is holding there, hence the tight tolerance.
    test::RunSeconds(0.85);
    EXPECT_NEAR(animator->speedUI->transform().localPosition.y, -40.f, 1e-3f);
}

// Stopping a banner leaves its elements where they stand; the elements of
// other banners go on moving.
TEST(BannerAnimation, StopLeavesTheNamedBannersWhereTheyStand) {
    auto* animator = eng::GameObject::Create("hud")->AddComponent<UI_Animation_Controller>();
    animator->speedUI = MakeImage();
    animator->breakPoint = MakeImage();
    animator->bigScoresBackground = MakeImage();
    // One frame before playing lets the animator take on its show times.
    test::RunFrames(1);
    animator->Play(UI_Animation_Controller::SpeedUI_font);
    animator->Play(UI_Animation_Controller::BreakPoint_font);
    animator->Play(UI_Animation_Controller::BigScoresBackground_front);
    // Still on the way out at 0.4 s, so a stop is visible as a halt between 0 and -40.
    test::RunSeconds(0.4);
    animator->StopAnimation(UI_Animation_Controller::SpeedUI_font);
    // An unknown element is ignored and must not disturb the running banners.
    animator->StopAnimation(99);
    const float stoppedAt = animator->speedUI->transform().localPosition.y;
    EXPECT_LT(stoppedAt, -5.f);
    test::RunSeconds(0.3);
    EXPECT_FLOAT_EQ(animator->speedUI->transform().localPosition.y, stoppedAt);
    // The break point banner started in the same frame and was not stopped, so it is further down
    // by now.
    EXPECT_LT(animator->breakPoint->transform().localPosition.y, stoppedAt);
    animator->StopAllAnimation();
    const float breakAt = animator->breakPoint->transform().localPosition.y;
    // The background is watched through its alpha, so stopping everything has to halt fades as
    // well as slides.
    const float alpha = animator->bigScoresBackground->color.a;
    test::RunSeconds(0.5);
    EXPECT_FLOAT_EQ(animator->breakPoint->transform().localPosition.y, breakAt);
    EXPECT_FLOAT_EQ(animator->bigScoresBackground->color.a, alpha);
}

}  // namespace
}  // namespace game
