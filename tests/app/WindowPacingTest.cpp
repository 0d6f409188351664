// The window on a real display (an X server of the test's own) shows at most
// 60 frames a second: the virtual display does not wait for vsync, so the
// game paces itself.
#include <gtest/gtest.h>

#include "RunBaseline.h"
#include "support/Scratch.h"
#include "support/VirtualDisplay.h"

TEST(WindowPacing, AWindowOnADisplayShowsAtMostSixtyFramesASecond) {
    const test::VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb here";
    const test::Scratch scratch;
    constexpr int kFrames = 120;
    // A small window, so that unpaced frames would come far quicker than 60 a second.
    auto r = test::RunBaseline({"--frames", std::to_string(kFrames), "--size", "200x120", "--data-dir",
                                scratch.Path("data")},
                               60,
                               display.Environment());
    ASSERT_EQ(r.status, 0) << r.err;
    // Unpaced, this window shows a frame every few milliseconds.
    EXPECT_GT(r.seconds, 0.9 * kFrames / 60.0);
}
