// A stroke timed as the README tells it, through the real binary: after a
// served point's first return, a swipe that ends as the ball bounces on the
// player's side is judged GOOD, one that ends soon after the opponent's
// stroke EARLY, and one begun after the ball has reached the player comes
// too late to strike it. Times are in frames of 1/60 s, as a player sees them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunBaseline.h"
#include "e2e/MatchEventRecorder.h"
#include "support/Scratch.h"

namespace {

using test::MatchEventRecorder;

// Skip the wait, toss, serve.
constexpr const char* kServe = "1.5 down 400 200\n1.55 up 400 200\n3.0 down 400 100\n3.05 up 400 100\n"
                               "3.75 swipe 400 100 410 260 0.15\n";
constexpr double kSwipe = 0.15;

std::vector<std::string> PlayPoint(const test::Scratch& scratch, const std::string& extra) {
    const std::string events = scratch.Path("events.jsonl");
    std::filesystem::remove_all(scratch.Path("data"));
    auto r = test::RunBaseline({"--headless", "--scene", "hardcourt", "--seed", "4", "--seconds", "9", "--data-dir",
                                scratch.Path("data"), "--input", scratch.Write("in.txt", kServe + extra), "--events",
                                events});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::ifstream in(events);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The first line after `frame` of a type (and side, when given).
const std::string* After(const std::vector<std::string>& lines, double frame, const std::string& type,
                         const std::string& side = "") {
    for (const std::string& l : lines)
        if (MatchEventRecorder::Num(l, "frame") > frame && MatchEventRecorder::Str(l, "type") == type &&
            (side.empty() || MatchEventRecorder::Str(l, "side") == side))
            return &l;
    return nullptr;
}

std::string SwipeEndingAt(double seconds) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f swipe 400 100 410 250 %.2f\n", seconds - kSwipe, kSwipe);
    return line;
}

}  // namespace

TEST(StrokeTiming, AsTheReadmeTellsIt) {
    const test::Scratch scratch;
    // The served point untouched: when the return comes, bounces and is past.
    const std::vector<std::string> untouched = PlayPoint(scratch, "");
    const std::string* reply = After(untouched, 0, "stroke", "AI_PLAYER");
    ASSERT_NE(reply, nullptr);
    const double replied = MatchEventRecorder::Num(*reply, "frame");
    const std::string* bounce = After(untouched, replied, "line_call");
    const std::string* late = After(untouched, replied, "hit_notice");
    ASSERT_NE(bounce, nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(MatchEventRecorder::Str(*late, "notice"), "LATE");
    const double bounced = MatchEventRecorder::Num(*bounce, "frame"), tooLate = MatchEventRecorder::Num(*late, "frame");
    EXPECT_NEAR((tooLate - replied) / 60.0, 1.0, 0.2) << "LATE comes about a second after the opponent's stroke";

    struct Case {
        const char* name;
        double endFrame;
        const char* notice;  // "" for a ball not struck
    };
    for (const Case& c : {Case{"at the bounce", bounced, "GOOD"}, Case{"soon after the reply", replied + 18, "EARLY"},
                          Case{"once the ball is there", tooLate + 6, ""}}) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = PlayPoint(scratch, SwipeEndingAt(c.endFrame / 60.0));
        const std::string* stroke = After(lines, replied, "stroke", "PLAYER");
        if (*c.notice == '\0') {
            EXPECT_EQ(stroke, nullptr) << *stroke;
            continue;
        }
        ASSERT_NE(stroke, nullptr);
        const std::string* notice = After(lines, replied, "hit_notice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(MatchEventRecorder::Str(*notice, "notice"), c.notice);
        EXPECT_NE(After(lines, MatchEventRecorder::Num(*stroke, "frame"), "stroke", "AI_PLAYER"), nullptr)
            << "the ball was not returned";
    }
}
