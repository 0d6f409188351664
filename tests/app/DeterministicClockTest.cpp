#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "engine/core/Random.h"
#include "support/Frames.h"

namespace {

// With --seed the clock seeds are a function of the seed and game time, yet
// two seeds taken in one frame still differ.
TEST(DeterministicClock, TwoSeedsInOneFrameDiffer) {
    app::UseDeterministicClock(7);
    test::RunFrames(3);
    const int64_t a = eng::TickClock::Now();
    const int64_t b = eng::TickClock::Now();
    EXPECT_NE(a, b);
}

TEST(DeterministicClock, SameSeedSameDraws) {
    int draws[2][4];
    for (auto& run : draws) {
        app::UseDeterministicClock(7);
        for (int& d : run) {
            eng::Random::SeedFromClock();
            d = eng::Random::Range(0, 1 << 30);
        }
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(draws[0][i], draws[1][i]);
    EXPECT_NE(draws[0][0], draws[0][1]);
}

}  // namespace
