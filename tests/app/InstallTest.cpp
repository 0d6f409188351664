// `cmake --install` gives a prefix the game runs from, with its umpire voices
// and fonts found beside the installed binary (bin/, share/baseline/voices/
// and share/baseline/fonts/); a binary copied away from its voices still
// plays, silent for the calls, and one without its font stops with one line.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunBaseline.h"

namespace fs = std::filesystem;

namespace {

// Points RunBaseline at another binary for the life of the object.
class BinaryOverride {
public:
    explicit BinaryOverride(const fs::path& bin) {
        if (const char* old = std::getenv("BASELINE_BIN")) old_ = old;
        setenv("BASELINE_BIN", bin.c_str(), 1);
    }
    ~BinaryOverride() { setenv("BASELINE_BIN", old_.c_str(), 1); }

private:
    std::string old_;
};

// A whole autoplayed match, so every kind of call the umpire makes is asked for.
test::RunResult PlayMatchWith(const fs::path& bin, const fs::path& scratch) {
    BinaryOverride use(bin);
    return test::RunBaseline({"--headless", "--scene", "hardcourt", "--autoplay", "--seed", "3", "--data-dir",
                              (scratch / "data").string()},
                             120);
}

class Install : public testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::path(testing::TempDir()) / ("baseline_install_" + std::to_string(getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }
    fs::path scratch_;
};

}  // namespace

TEST_F(Install, ThePrefixRunsTheGameWithItsVoicesAndFonts) {
    const fs::path prefix = scratch_ / "prefix";
    const std::string command = std::string("\"") + BASELINE_CMAKE_COMMAND + "\" --install \"" + BASELINE_BUILD_DIR +
                                "\" --prefix \"" + prefix.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(fs::exists(prefix / "bin/baseline"));
    EXPECT_TRUE(fs::exists(prefix / "share/baseline/fonts/DejaVuSans.ttf"));
    EXPECT_TRUE(fs::exists(prefix / "share/baseline/fonts/DroidSansFallback.ttf"));
    if (!fs::exists(prefix / "share/baseline/voices/Fault.wav")) GTEST_SKIP() << "built without espeak-ng";

    const test::RunResult installed = PlayMatchWith(prefix / "bin/baseline", scratch_);
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ((installed.out + installed.err).find("umpire voice"), std::string::npos) << installed.err;

    // The same binary with its fonts but no voices plays the match all the same.
    const fs::path alone = scratch_ / "alone";
    fs::create_directories(alone / "bin");
    fs::create_directories(alone / "share/baseline");
    fs::copy_file(prefix / "bin/baseline", alone / "bin/baseline");
    fs::copy(prefix / "share/baseline/fonts", alone / "share/baseline/fonts");
    const test::RunResult silent = PlayMatchWith(alone / "bin/baseline", scratch_);
    EXPECT_EQ(silent.status, 0) << silent.err;
    EXPECT_NE((silent.out + silent.err).find("umpire voice"), std::string::npos);
}

struct MissingFont {
    const char* name;
    const char* mainFace;  // what stands in the main face's place; nullptr: nothing
    const char* says;
};
void PrintTo(const MissingFont& m, std::ostream* os) { *os << m.name; }

class WithoutItsFont : public Install, public testing::WithParamInterface<MissingFont> {};

// Not a screen without text: the game stops at once and says which file it needs.
TEST_P(WithoutItsFont, TheGameStopsWithOneLine) {
    const fs::path fonts = scratch_ / "share/baseline/fonts";
    fs::create_directories(scratch_ / "bin");
    fs::create_directories(fonts);
    fs::copy_file(std::getenv("BASELINE_BIN"), scratch_ / "bin/baseline");
    if (GetParam().mainFace) std::ofstream(fonts / "DejaVuSans.ttf") << GetParam().mainFace;
    BinaryOverride use(scratch_ / "bin/baseline");
    for (const bool headless : {false, true}) {
        std::vector<std::string> args{"--frames", "3", "--data-dir", (scratch_ / "data").string()};
        if (headless) args.push_back("--headless");
        const test::RunResult r = test::RunBaseline(args, 30, {"SDL_VIDEODRIVER=offscreen"});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err, "baseline: " + std::string(GetParam().says) + " " + (fonts / "DejaVuSans.ttf").string() +
                             " (the game's fonts are installed with it)\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, WithoutItsFont,
                         testing::Values(MissingFont{"missing", nullptr, "cannot read font"},
                                         MissingFont{"empty", "", "not a usable font:"},
                                         MissingFont{"notAFont", "<html>not found</html>", "not a usable font:"}),
                         [](const testing::TestParamInfo<MissingFont>& info) { return std::string(info.param.name); });
