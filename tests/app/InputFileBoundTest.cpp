#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunBaseline.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // its shadow memory needs far more address space than any cap
#else
constexpr bool kSanitized = false;
#endif

// Far less than what the files below would expand to without a bound.
constexpr long kAddressSpaceKb = 400 * 1024;

struct Script {
    const char* name;
    int swipes;  // lines of ten-second swipes, 601 actions each
    int status;
    const char* says;  // a part of stderr
};
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class ExpandingInputFile : public testing::TestWithParam<Script> {};

// Measured by what it plays, not by its bytes: a file under the byte cap
// whose swipes expand past the bound is refused in one line, in little memory.
TEST_P(ExpandingInputFile, IsBoundByWhatItPlays) {
    if (kSanitized) GTEST_SKIP() << "an address-space cap cannot be used under the address sanitizer";
    const Script& c = GetParam();
    const fs::path dir = fs::path(testing::TempDir()) / ("baseline_bound_" + std::to_string(getpid()) + c.name);
    fs::create_directories(dir);
    const std::string input = (dir / "swipes.txt").string();
    {
        std::ofstream out(input);
        for (int i = 0; i < c.swipes; ++i) out << "0 swipe 0 0 1 1 10\n";
    }
    auto r = test::RunBaseline({"--headless", "--frames", "1", "--input", input, "--data-dir", (dir / "data").string()},
                               60, {}, kAddressSpaceKb);
    fs::remove_all(dir);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    if (c.status == 2) {
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExpandingInputFile,
    testing::Values(Script{"JustUnderTheBound", 1600, 0, ""},
                    Script{"OverTheBound", 1700, 2, "baseline: input file "},
                    // About 9.5 GB of actions if it were expanded whole.
                    Script{"NearlyEightMegabytes", 441505, 2, "line 1664: the file plays more than"}),
    [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

}  // namespace
