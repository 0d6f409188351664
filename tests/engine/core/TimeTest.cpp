/*
 * Counts the fixed steps that run at different time scales and compares them with the expected
 * rate and with the number Time foretells for the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/Frames.h"

using namespace eng;

namespace {
struct StepCounter : Component {
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Read inside a fixed step, deltaTime is the length of that step. It stays 0.02 whatever
        // the time scale, which changes how many steps run and not how long each one is.
        fixedDelta = Time::deltaTime();
    }
};
}  // namespace

class FixedSteps : public testing::TestWithParam<std::pair<float, int>> {};

TEST_P(FixedSteps, PerSecondFollowTheTimeScale) {
    auto [scale, expected] = GetParam();
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::SetTimeScale(scale);
    test::RunFrames(1);  // Start runs on the first frame, before any fixed step counts
    c->fixed = 0;
    test::RunFrames(600);  // ten seconds
    // At scale 1.25 ten seconds are 12.5 seconds of game time, and 12.5 / 0.02 gives 625 steps.
    // One step may fall on either side of the end.
    EXPECT_NEAR(c->fixed, expected, 1);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
}

// A frame as long as the one before runs the steps this one foretold.
TEST_P(FixedSteps, NextFrameRunsTheStepsForetold) {
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::SetTimeScale(GetParam().first);
    test::RunFrames(1);
    for (int frame = 0; frame < 120; ++frame) {
        // Has to be read before the frame runs, since the answer depends on the time left over so
        // far.
        const int foretold = Time::FixedStepsNextFrame();
        c->fixed = 0;
        test::RunFrames(1);
        ASSERT_EQ(c->fixed, foretold) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         testing::Values(std::pair{1.25f, 625}, std::pair{1.2f, 600}, std::pair{1.15f, 575},
                                         std::pair{1.0f, 500}));

TEST(Time, NoFixedStepAtTimeScaleZero) {
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::SetTimeScale(0.f);
    test::RunFrames(100);
    EXPECT_EQ(c->fixed, 0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.f);
}
