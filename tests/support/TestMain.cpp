#include <gtest/gtest.h>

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
    testing::InitGoogleTest(&argc, argv);
    eng::Log::SetEcho(std::getenv("BASELINE_TEST_LOG") != nullptr);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanState);
    return RUN_ALL_TESTS();
}
