/*
 * Runs the program named by BASELINE_BIN as a separate process, loads the events file it wrote
 * into a recorder, and checks when the match states came.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "MatchEventRecorder.h"

namespace {

// The match scene through the real binary: its events file shows the opening sequence.
TEST(HardcourtCommandLine, OpeningSequenceInTheEventsFile) {
    const char* bin = std::getenv("BASELINE_BIN");
    if (!bin) GTEST_SKIP() << "BASELINE_BIN is not set";
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("hardcourt_cli_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto events = dir / "events.jsonl";
    std::string command = std::string(bin) + " --headless --scene hardcourt --seconds 6 --data-dir " + dir.string() +
                          " --events " + events.string() + " 2>/dev/null";
    // Blocks until the program exits, so the reading below starts after its last write.
    ASSERT_EQ(std::system(command.c_str()), 0);

    test::MatchEventRecorder parsed;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) parsed.lines.push_back(line);
    EXPECT_NEAR(parsed.TimeOfMatchState("GAME_WAITING_SERVE"), 1.0, 0.05);
    // The 6-second run leaves one second beyond this state's expected 5.0.
    EXPECT_NEAR(parsed.TimeOfMatchState("GAME_BEGIN_SERVE"), 5.0, 0.05);
    EXPECT_GT(parsed.TimeOfMatchState("GAME_RUNNING"), 0.0);
    std::filesystem::remove_all(dir);
}

}  // namespace
