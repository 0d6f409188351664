/*
 * Checks the text format of input scripts and then their playback. The parsing tests hand text to
 * InputScript and compare the exact error message, line number included. The playback tests move a
 * parsed script into the shared InputSystem and run frames one at a time, reading the result
 * through Input just as game code would. Timing follows the frame loop at 60 frames a second, so
 * the expected counts depend on that rate.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "support/Frames.h"

using namespace eng;

namespace {
// Throws the parsed script away and reports success alone. The error text is copied out on success
// too, so a caller's old message is overwritten.
bool Parses(const std::string& text, std::string* error = nullptr) {
    InputScript script;
    std::string e;
    bool ok = InputScript::Parse(text, script, e);
    if (error) *error = e;
    return ok;
}
}  // namespace

struct BadLine {
    const char* text;
    const char* error;
};
// Makes gtest print the script text with its newlines escaped, which keeps a failing case on one
// line.
void PrintTo(const BadLine& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class BadScript : public testing::TestWithParam<BadLine> {};

TEST_P(BadScript, IsRejectedWithItsLineNumber) {
    std::string error;
    EXPECT_FALSE(Parses(GetParam().text, &error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    testing::Values(BadLine{"tap 1 2", "line 1: a line starts with its time in seconds"},
                    BadLine{"# c\n\n-1 down 1 2", "line 3: a line starts with its time in seconds"},
                    BadLine{"nan down 1 2", "line 1: a line starts with its time in seconds"},
                    BadLine{"1 down 1 2\n0.5 up 1 2", "line 2: time goes backwards"},
                    BadLine{"1", "line 1: no action after the time"},
                    BadLine{"1 jump", "line 1: unknown action 'jump'"}, BadLine{"1 down 1", "line 1: down needs X Y"},
                    BadLine{"1 move 1 2 3", "line 1: move needs X Y"}, BadLine{"1 up x 2", "line 1: bad number 'x'"},
                    BadLine{"1 down inf 2", "line 1: bad number 'inf'"},
                    BadLine{"1 down 1e300 2", "line 1: number '1e300' is out of range"},
                    BadLine{"1 cancel 3", "line 1: cancel takes no arguments"},
                    BadLine{"1 swipe 0 0 1 1", "line 1: swipe needs X1 Y1 X2 Y2 SECONDS"},
                    BadLine{"1 swipe 0 0 1 1 0", "line 1: a swipe lasts more than 0 and at most 10 s"},
                    BadLine{"1 swipe 0 0 1 1 11", "line 1: a swipe lasts more than 0 and at most 10 s"},
                    BadLine{"1 key", "line 1: key needs play or back"},
                    BadLine{"1 keydown fire", "line 1: keydown needs play or back"},
                    BadLine{"1 key play back", "line 1: key needs play or back"}));

TEST(InputScript, CommentsBlankLinesAndCarriageReturnsAreAccepted) {
    EXPECT_TRUE(Parses("# a script\r\n\r\n  0.5 down 1 2   # finger\r\n0.5 up 1 2\n\t\n1 key back"));
    EXPECT_TRUE(Parses(""));
}

TEST(InputScript, PlaysThroughTheFrameLoop) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("0 down 100 100\n0.1 swipe 100 100 100 300 0.1\n0.5 key play\n", script, error))
        << error;
    InputSystem::Instance().SetScript(std::move(script));
    // The first frame already plays the action at time 0.
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The finger is still down when the swipe starts: its down changes nothing
    // and its moves and up carry the same touch.
    std::vector<TouchPhase> phases;
    glm::vec2 last{0.f};
    // With the first frame this makes 21 frames, about 0.35 s: past the end of the swipe at 0.2 s
    // but short of the key at 0.5 s.
    for (int i = 0; i < 20; ++i) {
        test::RunFrames(1);
        if (Input::touchCount()) {
            phases.push_back(Input::GetTouch(0).phase);
            last = Input::GetTouch(0).position;
        }
    }
    EXPECT_NE(std::find(phases.begin(), phases.end(), TouchPhase::Moved), phases.end());
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_EQ(last, glm::vec2(100, 300));
    EXPECT_FALSE(InputSystem::Instance().scriptFinished());
    bool played = false;
    for (int i = 0; i < 20; ++i) {
        test::RunFrames(1);
        // The press shows for one frame only, so it has to be collected frame by frame.
        played = played || Input::GetButtonDown("Play");
    }
    EXPECT_TRUE(played);
    EXPECT_TRUE(InputSystem::Instance().scriptFinished());
}

TEST(InputScript, SwipeMovesEveryFrameAndEndsOnTime) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("0 swipe 0 0 60 0 0.25\n", script, error));
    // 0.25 s at 60 frames a second is 15 frames: moves fall on frames 1 to 14 after the down, and
    // the up on the 15th.
    EXPECT_EQ(script.actionCount(), 2u + 14u);  // down, 14 moves, up
    InputSystem::Instance().SetScript(std::move(script));
    int moved = 0, frames = 0;
    // The limit of 60 makes a swipe that does not end fail the checks below instead of hanging the
    // test.
    while (frames < 60) {
        test::RunFrames(1);
        ++frames;
        if (Input::GetTouch(0).phase == TouchPhase::Moved) ++moved;
        if (Input::GetTouch(0).phase == TouchPhase::Ended) break;
    }
    EXPECT_EQ(moved, 14);
    EXPECT_EQ(frames, 16);
}

TEST(InputScript, LoadReportsUnreadableFilesAndNamesTheFile) {
    std::string error;
    InputScript script;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", script, error));
    EXPECT_EQ(error, "cannot read input file /nonexistent/input.txt");
    // A directory is not a readable script either.
    EXPECT_FALSE(InputScript::Load(testing::TempDir(), script, error));

    std::string path = testing::TempDir() + "/bad_input.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << "0 down 1 2\n1 fly\n";
    EXPECT_FALSE(InputScript::Load(path, script, error));
    EXPECT_EQ(error, "input file " + path + " line 2: unknown action 'fly'");
    std::ofstream(path) << "0 down 1 2\n1 up 1 2\n";
    EXPECT_TRUE(InputScript::Load(path, script, error));
    EXPECT_EQ(script.actionCount(), 2u);
    std::remove(path.c_str());
}
