#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunBaseline.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;
using test::RunBaseline;
using test::Scratch;

namespace {
bool OneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}
}  // namespace

TEST(CommandLine, HelpListsEveryOption) {
    auto r = RunBaseline({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--headless", "--frames", "--seconds", "--scene", "--data-dir", "--seed", "--input",
                               "--autoplay", "--events", "--screenshot", "--size", "--verbose", "--help"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

struct BadRun {
    const char* name;
    std::vector<std::string> args;
    const char* says;  // a part of the one-line error
};
void PrintTo(const BadRun& b, std::ostream* os) { *os << b.name; }

class BadInvocation : public testing::TestWithParam<BadRun> {};

TEST_P(BadInvocation, GivesOneLineAndStatusTwo) {
    Scratch scratch;
    std::vector<std::string> args;
    for (const std::string& a : GetParam().args) {
        // "@name=text" writes a scratch file and passes its path.
        if (a.rfind('@', 0) == 0) {
            size_t eq = a.find('=');
            args.push_back(scratch.Write(a.substr(1, eq - 1), a.substr(eq + 1)));
        } else if (a.rfind('%', 0) == 0) {
            args.push_back(scratch.Path(a.substr(1)));
        } else {
            args.push_back(a);
        }
    }
    auto r = RunBaseline(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(OneLine(r.err)) << r.err;
    EXPECT_EQ(r.err.rfind("baseline: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadInvocation,
    testing::Values(
        BadRun{"unknown", {"--fly"}, "unknown option --fly"},
        BadRun{"framesWord", {"--headless", "--frames", "ten"}, "--frames"},
        BadRun{"framesMissing", {"--headless", "--frames"}, "--frames"},
        BadRun{"framesNegative", {"--frames", "-3"}, "--frames"},
        BadRun{"secondsNegative", {"--seconds", "-1"}, "--seconds"},
        BadRun{"secondsNan", {"--seconds", "nan"}, "--seconds"},
        BadRun{"secondsInfinite", {"--headless", "--seconds", "inf"}, "--seconds"},
        BadRun{"secondsOutOfRange", {"--headless", "--seconds", "1e300"}, "--seconds"},
        BadRun{"seedNegative", {"--seed", "-1"}, "--seed"},
        BadRun{"seedTooBig", {"--seed", "4294967296"}, "--seed"}, BadRun{"sizeSmall", {"--size", "10x10"}, "--size"},
        BadRun{"sizeWord", {"--size", "big"}, "--size"}, BadRun{"sceneEmpty", {"--scene", ""}, "--scene"},
        BadRun{"sceneUnknown", {"--headless", "--frames", "1", "--scene", "nowhere"}, "unknown scene nowhere"},
        BadRun{"inputMissing", {"--headless", "--frames", "1", "--input", "%absent.txt"}, "cannot read input file"},
        BadRun{"inputDirectory", {"--headless", "--frames", "1", "--input", "%"}, "cannot read input file"},
        BadRun{"inputBadLine",
               {"--headless", "--frames", "1", "--input", "@in.txt=0 down 1 2\n1 jump\n"},
               "line 2: unknown action 'jump'"},
        BadRun{"dataDirUnderAFile",
               {"--headless", "--frames", "1", "--data-dir", "@file=x", "--data-dir", "%file/saves"},
               "cannot use data directory"},
        BadRun{"dataDirIsAFile", {"--headless", "--frames", "1", "--data-dir", "@file=x"}, "not a directory"},
        // Output files are checked before the run: these would otherwise run for days.
        BadRun{"eventsUnwritable",
               {"--headless", "--frames", "2000000000", "--events", "%no/such/dir/e.jsonl"},
               "cannot write events file"},
        BadRun{"screenshotInAMissingFolder",
               {"--headless", "--frames", "2000000000", "--screenshot", "%no/such/dir/shot.png"},
               "cannot write screenshot"},
        BadRun{"screenshotIsADirectory",
               {"--headless", "--frames", "2000000000", "--screenshot", "%"},
               "cannot write screenshot"},
        // No output may write over the saved data, by any name.
        BadRun{"eventsIsTheSave",
               {"--headless", "--frames", "1", "--data-dir", "%data", "--events", "%data/saved_data.sqlite"},
               "that is the saved data"},
        BadRun{"eventsIsTheSaveByAnotherPath",
               {"--headless", "--frames", "1", "--data-dir", "%data", "--events", "%data/../data/saved_data.sqlite"},
               "that is the saved data"},
        BadRun{"screenshotIsTheSavesLog",
               {"--headless", "--frames", "1", "--data-dir", "%data", "--screenshot", "%data/saved_data.sqlite-wal"},
               "that is the saved data"}),
    [](const testing::TestParamInfo<BadRun>& info) { return std::string(info.param.name); });

// A named pipe nobody reads would hold the start for ever: it is refused at
// once, before the saved data is opened.
TEST(CommandLine, AnEventsPipeWithNoReaderIsRefusedAtOnce) {
    Scratch scratch;
    const std::string pipe = scratch.Path("events.pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto r = RunBaseline({"--headless", "--frames", "1", "--data-dir", scratch.Path("data"), "--events", pipe}, 20);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("a named pipe with no reader"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(scratch.Path("data/saved_data.sqlite")));
}

// A run refused for a bad option leaves the saved data as it found it, even
// a damaged file that a run would set aside; an output naming the save
// leaves it whole.
TEST(CommandLine, ARefusedRunLeavesTheSavedDataAsItWas) {
    Scratch scratch;
    const std::string data = scratch.Path("data");
    fs::create_directories(data);
    const std::string save = scratch.Write("data/saved_data.sqlite", "not a database");
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"--scene", "nowhere"}, {"--input", scratch.Path("absent.txt")},
          {"--events", save}, {"--screenshot", scratch.Path("no/such/dir/shot.png")}}) {
        std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", data};
        args.insert(args.end(), refused.begin(), refused.end());
        auto r = RunBaseline(args);
        EXPECT_EQ(r.status, 2) << r.err;
        std::ifstream in(save);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a database") << refused[0];
        EXPECT_FALSE(fs::exists(save + ".corrupt-1")) << refused[0];
    }
}

struct FailingWrite {
    const char* name;
    std::vector<std::string> args;
    const char* says;  // the whole last line of stderr
};
void PrintTo(const FailingWrite& f, std::ostream* os) { *os << f.name; }

class FailingOutputWrite : public testing::TestWithParam<FailingWrite> {};

// A file that opens but takes no data: the run says so in one line and fails,
// and a failed events file stops the run at once.
TEST_P(FailingOutputWrite, EndsTheRunWithStatusTwo) {
    Scratch scratch;
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--headless", "--data-dir", scratch.Path("data")});
    auto r = RunBaseline(args, 60);
    EXPECT_EQ(r.status, 2) << r.err;
    const std::string line = std::string(GetParam().says) + "\n";
    ASSERT_GE(r.err.size(), line.size()) << r.err;
    EXPECT_EQ(r.err.substr(r.err.size() - line.size()), line) << r.err;
    EXPECT_EQ(r.err.find("baseline: "), r.err.size() - line.size()) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    FullDevice, FailingOutputWrite,
    testing::Values(FailingWrite{"events",
                                 {"--scene", "hardcourt", "--frames", "2000000000", "--events", "/dev/full"},
                                 "baseline: cannot write events file /dev/full"},
                    FailingWrite{"screenshot",
                                 {"--frames", "3", "--size", "160x96", "--screenshot", "/dev/full"},
                                 "baseline: cannot write screenshot /dev/full"}),
    [](const testing::TestParamInfo<FailingWrite>& info) { return std::string(info.param.name); });

TEST(CommandLine, HeadlessRunsTheFramesAndSucceeds) {
    Scratch scratch;
    auto r = RunBaseline({"--headless", "--frames", "120", "--seed", "7", "--size", "1280x720", "--data-dir",
                          scratch.Path("data"), "--events", scratch.Path("e.jsonl")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(scratch.Path("e.jsonl")));
}

// A release build keeps the game's chatter (rally states, racket speeds) off
// stderr, leaving only warnings and errors; --verbose and a debug build write
// every line.
TEST(CommandLine, OnlyWarningsReachStderrUnlessVerbose) {
#ifdef NDEBUG
    const bool chattyByDefault = false;
#else
    const bool chattyByDefault = true;
#endif
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "default");
        Scratch scratch;
        std::vector<std::string> args{"--headless", "--scene", "hardcourt", "--autoplay", "--seed", "3",
                                      "--seconds", "30", "--data-dir", scratch.Path("data")};
        if (verbose) args.push_back("--verbose");
        auto r = RunBaseline(args, 60);
        EXPECT_EQ(r.status, 0) << r.err;
        size_t chatter = 0;
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);)
            if (line.find("warning: ") == std::string::npos && line.find("error: ") == std::string::npos) ++chatter;
        if (verbose || chattyByDefault)
            EXPECT_GT(chatter, 10u) << r.err;
        else
            EXPECT_EQ(chatter, 0u) << r.err;
    }
}

struct NoDisplay {
    const char* name;
    std::vector<std::string> env;
};
void PrintTo(const NoDisplay& n, std::ostream* os) { *os << n.name; }

class WithoutADisplay : public testing::TestWithParam<NoDisplay> {};

// A window nobody can see would run until killed: without --headless the
// game says in one line that it found no display and stops before it reads
// or writes any saved data.
TEST_P(WithoutADisplay, TheWindowedGameStopsWithStatusTwo) {
    Scratch scratch;
    std::vector<std::string> env{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + scratch.Path("")};
    env.insert(env.end(), GetParam().env.begin(), GetParam().env.end());
    auto r = RunBaseline({"--frames", "2000000000", "--data-dir", scratch.Path("data")}, 30, env);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(OneLine(r.err)) << r.err;
    EXPECT_EQ(r.err.rfind("baseline: no display could be opened", 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(scratch.Path("data")));

    // --headless needs none.
    auto headless = RunBaseline({"--headless", "--frames", "3", "--data-dir", scratch.Path("data")}, 30, env);
    EXPECT_EQ(headless.status, 0) << headless.err;
}

INSTANTIATE_TEST_SUITE_P(Drivers, WithoutADisplay,
                         testing::Values(NoDisplay{"sdlsChoice", {"SDL_VIDEODRIVER"}},
                                         NoDisplay{"x11Asked", {"SDL_VIDEODRIVER=x11"}}),
                         [](const testing::TestParamInfo<NoDisplay>& info) { return std::string(info.param.name); });

TEST(CommandLine, SecondsStopTheRunToo) {
    auto r = RunBaseline({"--headless", "--seconds", "2.5"});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(CommandLine, AMissingDataDirIsCreated) {
    Scratch scratch;
    std::string dir = scratch.Path("a/b/c");
    auto r = RunBaseline({"--headless", "--frames", "1", "--data-dir", dir});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_directory(dir));
}

// Without --data-dir, a per-user data folder that cannot be made leaves the
// game playable on defaults; the log says once that progress is not saved,
// and the run does not end as a success.
TEST(CommandLine, AnUnwritableDefaultDataLocationStartsOnDefaults) {
    Scratch scratch;
    const std::string file = scratch.Write("file", "x");
    const std::string input = scratch.Write("play.txt", "0.2 down 400 300\n0.25 up 400 300\n");
    auto r = RunBaseline({"--headless", "--seconds", "1", "--input", input}, 60, {"XDG_DATA_HOME=" + file + "/data"});
    EXPECT_EQ(r.status, 1) << r.err;  // nothing was saved
    size_t said = 0;
    for (size_t at = r.err.find("progress will not be saved"); at != std::string::npos;
         at = r.err.find("progress will not be saved", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << r.err;
}

TEST(CommandLine, AScriptedTapAndSwipeRunToTheEnd) {
    Scratch scratch;
    std::string input = scratch.Write("play.txt",
                                      "0.1 key play\n0.2 down 400 240\n0.3 up 400 240\n"
                                      "0.5 swipe 400 100 420 400 0.25\n");
    auto r = RunBaseline({"--headless", "--seconds", "1", "--input", input});
    EXPECT_EQ(r.status, 0) << r.err;
}

// On the main menu the back key opens the quit dialog, whose Quit button
// (at 280, 160 on an 800 x 480 screen) closes the window.
TEST(CommandLine, TheWindowOpensShowsFramesAndClosesThroughTheQuitDialog) {
    Scratch scratch;
    std::string input = scratch.Write("back.txt", "0.2 key back\n0.5 down 280 160\n0.55 up 280 160\n");
    auto r = RunBaseline({"--input", input, "--data-dir", scratch.Path("data")}, 60, {"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(CommandLine, TheWindowStopsAfterItsFrames) {
    Scratch scratch;
    auto r = RunBaseline({"--frames", "3", "--size", "640x360", "--data-dir", scratch.Path("data")}, 60,
                         {"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(r.status, 0) << r.err;
}
