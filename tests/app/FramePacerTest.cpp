#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace {

struct Display {
    const char* name;
    double refreshRate;  // 0: the display does not say
    double frameWork;    // seconds each frame takes before it is shown
    double expectedRate; // frames a second once the pacer has settled
};
void PrintTo(const Display& d, std::ostream* os) { *os << d.name; }

class FramePacing : public testing::TestWithParam<Display> {};

// A fake clock: each frame's work and every sleep move it on.
TEST_P(FramePacing, FramesComeAtTheDisplaysRateAndAtMostSixtyUnsynced) {
    const Display& d = GetParam();
    double now = 0.0;
    app::FramePacer pacer(d.refreshRate, [&] { return now; }, [&](double seconds) { now += seconds; });
    auto runFrames = [&](int frames) {
        const double start = now;
        for (int i = 0; i < frames; ++i) {
            now += d.frameWork;
            pacer.FrameShown();
        }
        return frames / (now - start);
    };
    runFrames(120);  // settles
    EXPECT_NEAR(runFrames(600), d.expectedRate, d.expectedRate * 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FramePacing,
    testing::Values(
        // The swap returns at once (a virtual display): paced to 60.
        Display{"unsyncedQuickFrames", 60, 0.002, 60},
        Display{"unsyncedRateUnknown", 0, 0.002, 60},
        Display{"unsyncedFastDisplayStillSixty", 144, 0.002, 60},
        Display{"unsyncedSlowDisplay", 50, 0.002, 50},
        // The swap waits for the display: it paces, the pacer never sleeps.
        Display{"vsyncAtSixty", 60, 1.0 / 60, 60}, Display{"vsyncAtOneHundredTwenty", 120, 1.0 / 120, 120},
        // Frames slower than the display: nothing to wait for.
        Display{"slowFrames", 60, 0.05, 20}),
    [](const testing::TestParamInfo<Display>& info) { return std::string(info.param.name); });

// A frame that falls behind does not buy the next ones a burst of quick frames.
TEST(FramePacer, ASlowFrameIsNotMadeUpFor) {
    double now = 0.0;
    std::vector<double> shown;
    app::FramePacer pacer(60, [&] { return now; }, [&](double seconds) { now += seconds; });
    for (int i = 0; i < 100; ++i) {
        now += i == 50 ? 0.5 : 0.001;
        pacer.FrameShown();
        shown.push_back(now);
    }
    for (size_t i = 52; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 1.0 / 60, 1e-9) << i;
}

}  // namespace
