#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/Frames.h"

using namespace eng;

namespace {

class ProgramsOnFirstDraw : public testing::Test {
protected:
    void SetUp() override {
        GlDevice::Options options;
        options.offscreen = true;
        // A new device builds every program again, when it is first needed.
        if (!GlDevice::Open(options)) GTEST_SKIP() << "no offscreen GL ES 3.0";
        RenderSystem::Instance();
    }
    void TearDown() override {
        World::Instance().Clear();
        GlDevice::Close();
    }
};

// A camera with nothing in view, clearing to a colour, builds no program;
// the first thing it sees builds the mesh program, which then draws.
TEST_F(ProgramsOnFirstDraw, ACameraThatDrawsNothingBuildsNothing) {
    auto* eye = GameObject::Create("eye");
    eye->transform.localPosition = {0.f, 0.f, -5.f};
    eye->transform.LookAt(glm::vec3(0.f));
    eye->AddComponent<Camera>()->clearFlags = Camera::Clear::SolidColor;
    const int linked = GlProgram::linkedCount(), drawn = GlProgram::drawnCount();
    test::RunFrames(2);
    EXPECT_EQ(GlProgram::linkedCount(), linked);

    GameObject::Create("box")->AddComponent<MeshRenderer>(MeshBuilder::Box(glm::vec3(1.f)),
                                                          Material::Make(glm::vec4(1.f)));
    test::RunFrames(1);
    EXPECT_EQ(GlProgram::linkedCount(), linked + 1);
    EXPECT_EQ(GlProgram::drawnCount(), drawn + 1);
}

}  // namespace
