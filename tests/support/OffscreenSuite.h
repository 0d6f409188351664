#pragma once
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"

namespace test {

// One offscreen device of width x height for the whole suite; where no GL ES 3.0
// opens, every test of the suite is skipped rather than failed.
template <int Width, int Height>
class OffscreenSuite : public testing::Test {
public:
    static void SetUpTestSuite() {
        eng::GlDevice::Options options;
        options.width = Width;
        options.height = Height;
        options.offscreen = true;
        eng::GlDevice::Open(options);
        eng::RenderSystem::Instance();
    }
    static void TearDownTestSuite() { eng::GlDevice::Close(); }

protected:
    void SetUp() override {
        // Each test starts from reset statics; the suite's device keeps its size.
        eng::Screen::width = Width;
        eng::Screen::height = Height;
        if (!eng::GlDevice::isOpen()) GTEST_SKIP() << "no offscreen GL ES 3.0";
    }
};

}  // namespace test
