// `cmake --install` gives a prefix the game runs from, with its umpire voices
// found beside the installed binary (bin/ and share/baseline/voices/); a
// binary copied away from them still plays, silent for the calls.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

TEST_F(Install, ThePrefixRunsTheGameWithItsVoices) {
    const fs::path prefix = scratch_ / "prefix";
    const std::string command = std::string("\"") + BASELINE_CMAKE_COMMAND + "\" --install \"" + BASELINE_BUILD_DIR +
                                "\" --prefix \"" + prefix.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(fs::exists(prefix / "bin/baseline"));
    if (!fs::exists(prefix / "share/baseline/voices/Fault.wav")) GTEST_SKIP() << "built without espeak-ng";

    const test::RunResult installed = PlayMatchWith(prefix / "bin/baseline", scratch_);
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ((installed.out + installed.err).find("umpire voice"), std::string::npos) << installed.err;

    // The same binary with no voices beside it plays the match all the same.
    fs::create_directories(scratch_ / "alone");
    fs::copy_file(prefix / "bin/baseline", scratch_ / "alone/baseline");
    const test::RunResult alone = PlayMatchWith(scratch_ / "alone/baseline", scratch_);
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_NE((alone.out + alone.err).find("umpire voice"), std::string::npos);
}
