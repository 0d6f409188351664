#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Random.h"

namespace {

// The generator is seeded from the clock several times in one frame; each
// seed must differ from the last even within one 100 ns tick.
TEST(TickClock, TwoReadsNeverGiveTheSameTick) {
    int64_t last = eng::TickClock::Now();
    for (int i = 0; i < 1000; ++i) {
        const int64_t now = eng::TickClock::Now();
        ASSERT_GT(now, last);
        last = now;
    }
}

TEST(TickClock, TicksAreHundredNanoseconds) {
    using namespace std::chrono;
    const int64_t wall = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    EXPECT_NEAR(static_cast<double>(eng::TickClock::Now()), static_cast<double>(wall), 1e7);  // within a second
}

}  // namespace
