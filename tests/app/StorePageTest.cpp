// A store page asked for from the menus opens in the desktop's browser as the
// store's web page, through xdg-open on the PATH (here a stand-in that only
// writes down what it was given); without xdg-open the game plays on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "RunBaseline.h"
#include "support/Scratch.h"

namespace {

// Main menu: More Games, then the first game's Download.
constexpr const char* kDownload = "2.5 down 100 45\n2.55 up 100 45\n4.0 down 640 165\n4.05 up 640 165\n";

// xdg-open returns at once and the stand-in runs after it: wait for its note.
std::string ReadWhenWritten(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(path);
        std::string line;
        if (std::getline(in, line)) return line;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

test::RunResult TapDownload(const test::Scratch& scratch, const std::string& path) {
    return test::RunBaseline({"--seconds", "5", "--input", scratch.Write("in.txt", kDownload), "--data-dir",
                              scratch.Path("data")},
                             60, {"SDL_VIDEODRIVER=offscreen", "PATH=" + path});
}

}  // namespace

TEST(StorePage, DownloadOpensTheStoresWebPageInTheBrowser) {
    const test::Scratch scratch;
    const std::string opened = scratch.Path("opened");
    const std::string opener = scratch.Write("xdg-open", "#!/bin/sh\necho \"$1\" > " + opened + "\n");
    chmod(opener.c_str(), 0755);
    auto r = TapDownload(scratch, scratch.Path("") + ":/usr/bin:/bin");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadWhenWritten(opened).rfind("https://play.google.com/store/apps/details?id=", 0), 0u) << r.err;
}

TEST(StorePage, WithoutXdgOpenTheGameSaysSoAndPlaysOn) {
    const test::Scratch scratch;
    auto r = TapDownload(scratch, scratch.Path(""));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning: host: could not open https://play.google.com/store/apps/details?id="),
              std::string::npos)
        << r.err;
}
