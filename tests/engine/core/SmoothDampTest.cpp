#include <gtest/gtest.h>

#include "engine/core/SmoothDamp.h"

namespace eng {
namespace {

TEST(SmoothDamp, SettlesOnTheTargetWithoutOvershootAndStandsStillWithoutTime) {
    float velocity = 0.f;
    float x = 892.f;
    EXPECT_EQ(SmoothDamp(x, 0.f, velocity, 0.3f, 0.f), x);
    float previous = x;
    for (int frame = 0; frame < 120; ++frame) {
        x = SmoothDamp(x, 0.f, velocity, 0.3f, 1.f / 60.f);
        EXPECT_GE(x, 0.f);
        EXPECT_LE(x, previous);
        previous = x;
    }
    EXPECT_NEAR(x, 0.f, 1.f);
    // A step far longer than the smoothing comes close, and never beyond.
    velocity = 0.f;
    const float far = SmoothDamp(-892.f, 0.f, velocity, 0.3f, 5.f);
    EXPECT_GE(far, -8.92f);
    EXPECT_LE(far, 0.f);
}

}  // namespace
}  // namespace eng
