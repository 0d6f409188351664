/*
 * Tweens the colours of user interface images over real frames, and measures text layout. The
 * fades follow two images whose sequences run on different clocks while the time scale goes to 0
 * and back to 1. The colour test destroys a widget in the middle of its tween, and the layout test
 * compares measured sizes without drawing.
 */
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiText.h"
#include "support/Frames.h"

namespace {

class GraphicTween : public test::UiFixture {};

// A caption fades in, holds and fades out while play is stopped (time scale 0)
// when its sequence runs on unscaled time; one on scaled time waits.
TEST_F(GraphicTween, UnscaledFadeRunsAtTimeScaleZeroAndScaledWaits) {
    auto* unscaled = Panel("unscaled", {200, 240}, {100, 100})->GetComponent<eng::UiImage>();
    auto* scaled = Panel("scaled", {600, 240}, {100, 100})->GetComponent<eng::UiImage>();
    unscaled->color.a = scaled->color.a = 0.f;
    // Fades in until 0.5 s, holds until 1.0 and fades out until 1.5. At 60 frames a second the
    // checks below fall at 0.25, 1.0, 1.25 and about 1.58 s.
    eng::TweenManager::Play()
        ->Append(unscaled->FadeTween(1.f, 0.5f))
        .AppendInterval(0.5f)
        .Append(unscaled->FadeTween(0.f, 0.5f))
        .SetUpdate(true);
    eng::TweenManager::Play()->Append(scaled->FadeTween(1.f, 0.5f));
    eng::Time::SetTimeScale(0.f);
    test::RunFrames(15);
    EXPECT_NEAR(unscaled->color.a, 0.5f, 0.02f);
    EXPECT_EQ(scaled->color.a, 0.f);
    test::RunFrames(45);
    EXPECT_FLOAT_EQ(unscaled->color.a, 1.f);  // the hold
    test::RunFrames(15);
    EXPECT_NEAR(unscaled->color.a, 0.5f, 0.02f);  // on its way out
    test::RunFrames(20);
    EXPECT_EQ(unscaled->color.a, 0.f);
    // The waiting fade starts only now and has not saved up any time: it takes its full 30 frames.
    eng::Time::SetTimeScale(1.f);
    test::RunFrames(30);
    EXPECT_FLOAT_EQ(scaled->color.a, 1.f);
    // Fading touches only the alpha, so the red is still 1.
    EXPECT_FLOAT_EQ(scaled->color.r, 1.f);
}

TEST_F(GraphicTween, ColourTweenEndsOnTheColourAndDiesWithTheWidget) {
    auto* image = Panel("image", {200, 240}, {100, 100})->GetComponent<eng::UiImage>();
    auto seq = eng::TweenManager::Play();
    seq->Append(image->ColorTween({0.f, 0.5f, 1.f, 1.f}, 0.2f));
    test::RunFrames(20);
    // Compared exactly: after 20 frames the 12-frame tween must have landed on its end colour, not
    // near it.
    EXPECT_EQ(image->color, glm::vec4(0.f, 0.5f, 1.f, 1.f));
    auto endless = eng::TweenManager::Play();
    // Endless, so nothing but the loss of its widget can end it.
    endless->Append(image->FadeTween(0.f, 0.5f)).SetLoops(-1);
    eng::Destroy(&image->gameObject());
    test::RunFrames(2);
    EXPECT_FALSE(endless->active());
}

TEST(TextLayout, WrapsBetweenWordsOnlyWhenAsked) {
    eng::TextRenderer::Style style;
    style.pixelSize = 20;
    // Room for one word a line, not two.
    const float width = 1.5f * eng::FontAtlas::Instance().MeasureLine("Out", style.pixelSize);
    const glm::vec2 one = eng::TextRenderer::Measure("Out Out Out", style, width);
    // Without wrapping the line runs past the width it was given.
    EXPECT_GT(one.x, width);
    style.wrap = true;
    const glm::vec2 wrapped = eng::TextRenderer::Measure("Out Out Out", style, width);
    EXPECT_NEAR(wrapped.y, 3.f * one.y, 0.5f);
    EXPECT_LE(wrapped.x, width);
    const glm::vec2 lines = eng::TextRenderer::Measure("a\nb\n", style);
    // The closing newline opens a third, empty line, which counts towards the height.
    EXPECT_NEAR(lines.y, 3.f * one.y, 0.5f);
    EXPECT_EQ(eng::TextRenderer::Measure("", style).x, 0.f);
}

}  // namespace
