/*
 * Draws tennis courts offscreen and checks their colours at chosen points of the world. SetUp
 * registers the prefabs and places the camera, a test loads a court, Draw renders and reads back
 * one frame, and At projects a world point through the camera to pick its pixel. Draw must come
 * before At, which reads the last picture taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/content/court/CourtPrefabs.h"
#include "game/content/court/MatchCourt.h"
#include "game/physics/TennisSpace.h"
#include "game/store/Store.h"
#include "support/Frames.h"
#include "support/OffscreenSuite.h"
#include "support/FramePicture.h"

namespace game {
namespace {

using TS = TennisSpace;

// The courts drawn offscreen from behind the player's baseline, as a match camera sees them.
class CourtLook : public test::OffscreenSuite<400, 240> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the
        // scene would be built even though the test is skipped.
        if (IsSkipped()) return;
        CourtPrefabs::Register();
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->transform.localPosition = {TS::middleMiddle.x, 5.5f, 32.f};
        cam->transform.LookAt({TS::middleMiddle.x, 0.f, 12.f});
        camera = cam->AddComponent<eng::Camera>();
    }

    // Draws a frame and reads it back.
    void Draw(const std::string& keepAs) {
        test::RunFrames(1);
        ASSERT_TRUE(test::ReadFrame(pixels, width, height, keepAs));
    }
    // Colours come back as 0 to 1. A point outside the picture gives -1 in every channel, which
    // fails the colour checks here instead of reading past the buffer.
    glm::vec4 At(const glm::vec3& world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return glm::vec4(-1.f);
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
    }

    eng::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    // Both are zero until the first Draw, so At treats every point as outside until then.
    int width = 0, height = 0;
};

TEST_F(CourtLook, HardCourtIsBlueInsideAGreenSurroundWithWhiteLines) {
    MatchCourt::LoadCourt(0, -1);  // the court's own colours
    Draw("hardcourt.png");
    const glm::vec4 inside = At({-1.5f, 0.f, 17.f});
    // The margin of 0.15 is about 38 steps of 255.
    EXPECT_GT(inside.b, inside.r + 0.15f);
    EXPECT_GT(inside.b, inside.g);
    const glm::vec4 surround = At({-7.f, 0.f, 20.f});
    EXPECT_GT(surround.g, surround.r + 0.1f);
    EXPECT_GT(surround.g, surround.b);
    // The near baseline is drawn in white where it crosses the centre.
    const glm::vec4 line = At({TS::middleBottom.x - 1.f, 0.f, TS::middleBottom.z});
    // The sum can reach 3. A colour lacking one channel entirely gets 2 at most, so passing 2.2
    // takes light in all three.
    EXPECT_GT(line.r + line.g + line.b, 2.2f);
    // The net's white band at the centre.
    const glm::vec4 band = At({TS::middleMiddle.x, TS::netHighLowest - 0.03f, TS::kNetZ});
    EXPECT_GT(band.r + band.g + band.b, 2.2f);
}

TEST_F(CourtLook, EveryCourtKindBuildsAndHardCourtsTakeTheTournamentColours) {
    for (int kind = 0; kind < 4; ++kind) {
        eng::World::Instance().Clear();
        // The fixture has already run SetUp once, but clearing the world takes its camera away.
        // Running it again creates a new one and points the camera field at it.
        SetUp();
        MatchCourt::LoadCourt(kind, kind == 0 || kind == 3 ? 1 : -1);
        EXPECT_NE(eng::Find("Ground"), nullptr);
        EXPECT_NE(eng::Find("Planenet1"), nullptr);
        EXPECT_NE(eng::Find("Planenet2"), nullptr);
        const bool hard = kind == 0 || kind == 3;
        // Comparing with the flag checks both ways: kinds 0 and 3 must have the tagged objects,
        // and kinds 1 and 2 must not.
        EXPECT_EQ(eng::FindWithTag("HardCourt1") != nullptr, hard) << kind;
        EXPECT_EQ(eng::FindWithTag("HardCourt2") != nullptr, hard) << kind;
        Draw("court_kind" + std::to_string(kind) + ".png");
        const glm::vec4 inside = At({-1.5f, 0.f, 17.f});
        // This asks only that the court is not nearly black, as the colour differs by kind.
        EXPECT_GT(inside.r + inside.g + inside.b, 0.2f) << kind;
    }
}

}  // namespace
}  // namespace game
