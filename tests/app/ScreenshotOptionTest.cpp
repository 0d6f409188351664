#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/RunBaseline.h"

namespace {
// Width and height from a PNG's header chunk; false when it is no PNG.
bool PngSize(const std::string& path, uint32_t& width, uint32_t& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return false;
    width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    return true;
}
}  // namespace

TEST(ScreenshotOption, HeadlessRunWritesAPngOfItsSize) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("baseline_shot_" + std::to_string(::getpid()) + ".png")).string();
    std::remove(path.c_str());
    auto r = test::RunBaseline({"--headless", "--frames", "5", "--size", "320x192", "--screenshot", path});
    EXPECT_EQ(r.status, 0) << r.err;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(PngSize(path, w, h));
    EXPECT_EQ(w, 320u);
    EXPECT_EQ(h, 192u);
    std::remove(path.c_str());
}

// A plain headless run never opens the display: a video driver that does not
// exist cannot stop it.
TEST(ScreenshotOption, PlainHeadlessRunsNeedNoDisplay) {
    auto r = test::RunBaseline({"--headless", "--frames", "5"}, 60, {"SDL_VIDEODRIVER=none-such"});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(ScreenshotOption, AnUnwritablePathFailsTheRun) {
    auto r = test::RunBaseline({"--headless", "--frames", "2", "--screenshot", "/nonexistent-dir/shot.png"});
    EXPECT_EQ(r.status, 2);
}
