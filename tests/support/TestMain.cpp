#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

namespace {
// Every test starts from an empty world and fresh statics.
class CleanState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        eng::World::Instance().Clear();
        eng::ResetAllStatics();
    }
    void OnTestEnd(const testing::TestInfo&) override { eng::World::Instance().Clear(); }
};
}  // namespace

int main(int argc, char** argv) {
    // The same environment under ctest and when a test binary is run by hand
    // (ctest's per-test environment keeps only the first of several variables).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("BASELINE_BIN", BASELINE_BIN_DEFAULT, 0);
    testing::InitGoogleTest(&argc, argv);
    eng::Log::SetEcho(std::getenv("BASELINE_TEST_LOG") != nullptr);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanState);
    return RUN_ALL_TESTS();
}
