// The first drawn frame of a scene builds the GL programs that frame draws
// with and no other: each one built has drawn by the end of the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderSystem.h"
#include "game/content/GameContent.h"
#include "game/match/HardcourtScene.h"
#include "game/menus/MenuScene.h"
#include "support/Frames.h"

namespace game {
namespace {

struct SceneCase {
    const char* scene;
    int programs;  // the menu: meshes, quads plain and textured; the match adds the sky
};

class FirstFramePrograms : public testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        eng::GlDevice::Options options;
        options.width = 800;
        options.height = 480;
        options.offscreen = true;
        // A new device: every program is built again, as in a new process.
        if (!eng::GlDevice::Open(options)) GTEST_SKIP() << "no offscreen GL ES 3.0";
        eng::RenderSystem::Instance();
    }
    void TearDown() override {
        eng::World::Instance().Clear();
        eng::GlDevice::Close();
    }
};

TEST_P(FirstFramePrograms, BuildsOnlyWhatItDrawsWith) {
    RegisterGameContent();
    const int linked = eng::GlProgram::linkedCount(), drawn = eng::GlProgram::drawnCount();
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(GetParam().scene));
    test::RunFrames(1);
    EXPECT_EQ(eng::GlProgram::linkedCount() - linked, GetParam().programs);
    EXPECT_EQ(eng::GlProgram::drawnCount() - drawn, eng::GlProgram::linkedCount() - linked);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstFramePrograms,
                         testing::Values(SceneCase{MenuScene::kName, 3}, SceneCase{HardcourtScene::kName, 4}),
                         [](const testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace game
