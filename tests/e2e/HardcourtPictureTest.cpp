// The match scene's picture: both players stand on the court, in the frame
// drawn in process and in the real binary's --screenshot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "game/content/GameContent.h"
#include "game/players/CharacterSkeleton.h"
#include "game/match/GameControl.h"
#include "game/match/HardcourtScene.h"
#include "support/Frames.h"
#include "support/OffscreenSuite.h"

namespace game {
namespace {

constexpr int kWidth = 800, kHeight = 480;
// Past the opening, when the match view shows the whole court.
constexpr int kFrames = 330;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool Load(const std::string& path) {
        int n = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &n, 4);
        if (!data) return false;
        rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
        stbi_image_free(data);
        return true;
    }
    // Counted from the bottom-left, like screen points.
    glm::vec3 At(const glm::vec2& p) const {
        const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
        const uint8_t* q = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return glm::vec3(q[0], q[1], q[2]) / 255.f;
    }
};

float Difference(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    return std::max(d.r, std::max(d.g, d.b));
}

class HardcourtPicture : public test::OffscreenSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        if (IsSkipped()) return;
        dir_ = std::filesystem::temp_directory_path() / ("hardcourt_picture_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        eng::RenderSystem::SetSuspended(false);
        std::filesystem::remove_all(dir_);
    }

    Picture Capture(const std::string& name) {
        Picture p;
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(eng::Screenshot::Capture(path));
        EXPECT_TRUE(p.Load(path));
        return p;
    }

    // Where a figure's chest is on the screen; off the screen when it is behind the camera.
    static glm::vec2 ChestOf(const eng::GameObject* figure) {
        const eng::GameObject* chest = figure->FindChild(CharacterSkeleton::PathOf(CharacterSkeleton::Spine2));
        const glm::vec3 p = eng::Camera::main()->WorldToScreenPoint(chest->transform.position());
        return p.z > 0.f ? glm::vec2(p.x, p.y) : glm::vec2(-1.f);
    }

    std::filesystem::path dir_;
};

TEST_F(HardcourtPicture, BothPlayersStandOnTheCourt) {
    eng::Screen::width = kWidth;
    eng::Screen::height = kHeight;
    RegisterGameContent();
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    // Drawn only on the last frame, as the headless --screenshot run does.
    eng::RenderSystem::SetSuspended(true);
    test::RunFrames(kFrames - 1);
    eng::RenderSystem::SetSuspended(false);
    test::RunFrames(1);
    const Picture withPlayers = Capture("with.png");
    ASSERT_NE(eng::Camera::main(), nullptr);
    const glm::vec2 player = ChestOf(GameControl::objectPlayer);
    const glm::vec2 opponent = ChestOf(GameControl::objectAIplayer);
    const glm::vec2 court = (player + opponent) * 0.5f;  // the court between them
    for (const glm::vec2& p : {player, opponent, court})
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight) << p.x << ", " << p.y;

    // The same frame without the figures.
    eng::Time::SetTimeScale(0.f);
    GameControl::objectPlayer->SetActive(false);
    GameControl::objectAIplayer->SetActive(false);
    test::RunFrames(1);
    const Picture without = Capture("without.png");
    EXPECT_GT(Difference(withPlayers.At(player), without.At(player)), 0.1f);
    EXPECT_GT(Difference(withPlayers.At(opponent), without.At(opponent)), 0.1f);
    EXPECT_LT(Difference(withPlayers.At(court), without.At(court)), 0.02f);

    // The real binary's screenshot of the same frame shows them at the same pixels.
    const char* bin = std::getenv("BASELINE_BIN");
    if (!bin) GTEST_SKIP() << "BASELINE_BIN is not set";
    const std::string shot = (dir_ / "binary.png").string();
    const std::string command = std::string(bin) + " --headless --scene hardcourt --frames " + std::to_string(kFrames) +
                                " --size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                " --data-dir " + (dir_ / "data").string() + " --screenshot " + shot + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Picture binary;
    ASSERT_TRUE(binary.Load(shot));
    for (const glm::vec2& p : {player, opponent}) {
        EXPECT_LT(Difference(binary.At(p), withPlayers.At(p)), 0.05f) << p.x << ", " << p.y;
        EXPECT_GT(Difference(binary.At(p), without.At(p)), 0.1f) << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace game
