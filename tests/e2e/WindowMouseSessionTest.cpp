#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AutoplayMatch.h"
#include "support/Scratch.h"

namespace {

using test::MatchEventRecorder;

// The window build (offscreen, real time), played by a scripted finger: skip
// the wait, toss, serve with an upward swipe, then hold the finger down until
// the opponent's return has been struck back.
constexpr const char* kSession = R"(1.5 down 400 200
1.55 up 400 200
3.0 down 400 100
3.05 up 400 100
3.75 swipe 400 100 410 260 0.15
4.6 down 400 100
5.0 move 405 150
5.5 move 410 200
8.5 up 410 220
)";

TEST(WindowMouseSession, ServesAndReturnsABall) {
    // A fresh data directory each run: saved progress would change the match.
    const test::Scratch scratch;
    const std::string script = scratch.Write("session.txt", kSession), events = scratch.Path("events.jsonl");
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(std::getenv("BASELINE_BIN")) +
                            " --scene hardcourt --seed 4 --seconds 10 --data-dir " + scratch.Path("data") +
                            " --input " + script + " --events " + events + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    std::vector<std::string> strokes;
    std::ifstream in(events);
    for (std::string l; std::getline(in, l);)
        if (MatchEventRecorder::Str(l, "type") == "stroke") strokes.push_back(l);
    ASSERT_GE(strokes.size(), 3u);
    EXPECT_EQ(MatchEventRecorder::Str(strokes[0], "side"), "PLAYER");
    EXPECT_TRUE(test::Flag(strokes[0], "serve"));
    EXPECT_EQ(MatchEventRecorder::Str(strokes[1], "side"), "AI_PLAYER");
    EXPECT_EQ(MatchEventRecorder::Str(strokes[2], "side"), "PLAYER");
    EXPECT_FALSE(test::Flag(strokes[2], "serve"));
}

}  // namespace
