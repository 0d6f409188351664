#include "RenderFixture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Screenshot.h"

using namespace eng;

// The PNG holds the screen the right way up: its first row is the top.
class ScreenshotFile : public test::RenderTest {};

TEST_F(ScreenshotFile, PngIsTheScreenTopRowFirst) {
    Camera* camera = MakeCamera({0.f, 0.f, -3.f});
    camera->clearFlags = Camera::Clear::SolidColor;
    camera->backgroundColor = glm::vec4(0, 0, 1, 1);
    MakeRenderer("top", MeshBuilder::Box({20.f, 1.f, 0.1f}), Unlit(glm::vec4(1, 0, 0, 1)), {0.f, 1.3f, 0.f});
    Draw();
    test::Png png;
    ASSERT_TRUE(test::Png::CaptureScreen(png));
    EXPECT_EQ(png.width, kWidth);
    EXPECT_EQ(png.height, kHeight);
    const uint8_t* topRow = &png.rgba[(8 * static_cast<size_t>(kWidth) + kWidth / 2) * 4];
    const uint8_t* bottomRow = &png.rgba[((kHeight - 8) * static_cast<size_t>(kWidth) + kWidth / 2) * 4];
    EXPECT_EQ(topRow[0], 255);     // the red band near the top
    EXPECT_EQ(bottomRow[2], 255);  // blue at the bottom
    EXPECT_EQ(png.rgba[3], 255);   // opaque, whatever the window's alpha
}

TEST(Screenshot, UnwritablePathOrBadDataFails) {
    EXPECT_FALSE(Screenshot::WritePng("/nonexistent-dir/x.png", 1, 1, {1, 2, 3, 4}));
    EXPECT_FALSE(Screenshot::WritePng("/dev/full", 1, 1, {1, 2, 3, 4}));  // opens, but takes nothing
    EXPECT_FALSE(Screenshot::WritePng("/tmp/x.png", 2, 2, {1, 2, 3, 4}));
}
