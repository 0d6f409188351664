#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "MenuSession.h"
#include "RunBaseline.h"
#include "e2e/MatchEventRecorder.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "support/Scratch.h"

using namespace test;

namespace {

// What a World Tour match leaves in the career on disk (the first tournament).
struct Career {
    int state, round, opponent, coins, points;
    bool operator==(const Career&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Career& c) {
    return os << "save state " << c.state << ", round " << c.round << ", opponent " << c.opponent << ", coins "
              << c.coins << ", points " << c.points;
}

Career CareerIn(const std::string& dir) {
    SavedDataIn saved(dir);
    const auto& scores = game::GameData::readAICurrentScores();
    return {game::GameData::readWorldTourSaveState(0), game::GameData::readWorldTourSaveCurrentMatchNumber(0),
            game::GameData::readWorldTourSaveAINumber(0), game::GameData::readPlayerSumCoin(),
            std::accumulate(scores.begin(), scores.end(), 0)};
}

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int FrameOf(const std::string& line) { return static_cast<int>(MatchEventRecorder::Num(line, "frame")); }

// The frame of the first match `winner` wins and of the next match's start;
// -1 when not seen.
struct Timeline {
    int end = -1, next = -1;
};
Timeline TimelineOf(const std::string& events, const std::string& winner) {
    Timeline t;
    for (const std::string& line : Lines(events)) {
        const std::string type = MatchEventRecorder::Str(line, "type");
        if (t.end < 0 && type == "match_end") {
            if (MatchEventRecorder::Str(line, "winner") == winner) t.end = FrameOf(line);
        } else if (t.end >= 0 && type == "match_state" && MatchEventRecorder::Str(line, "to") == "GAME_START") {
            t.next = FrameOf(line);
            break;
        }
    }
    return t;
}

struct Result {
    const char* name;
    const char* skill;  // the autoplayer's, and the seed: a run where the first such match comes early
    const char* seed;
    bool won;
};
void PrintTo(const Result& r, std::ostream* os) { *os << r.name; }

class AFinishedTourMatch : public testing::TestWithParam<Result> {};

// From the main menu the autoplayer enters the first tournament and plays
// on until it wins (or loses) a match. However the game ends between the end of that match and
// the next one (the run's end before or on the result panel, SIGTERM, SIGHUP,
// a kill), the match counts once: a won round is between matches at the next
// round, a lost run has its prize paid, and neither is resumed or replayed.
TEST_P(AFinishedTourMatch, CountsOnceHoweverTheGameEndsOnItsPanel) {
    const Result& result = GetParam();
    Scratch scratch;
    auto args = [&](const std::string& dir, const std::vector<std::string>& more) {
        SeedReturningPlayer(dir);
        {
            SavedDataIn saved(dir);
            game::GameData::savePlayerSumCoin(2000000);  // fees for a second entry
        }
        std::vector<std::string> all{"--headless", "--autoplay", "--skill", result.skill, "--seed", result.seed,
                                     "--data-dir", dir, "--events", dir + ".jsonl"};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    auto runTo = [&](const std::string& name, int frame) {
        const std::string dir = scratch.Path(name);
        const RunResult r = RunBaseline(args(dir, {"--frames", std::to_string(frame)}), 120);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        return std::make_pair(dir, r.seconds);
    };
    const std::string calibration = scratch.Path("calibration");
    const RunResult whole = RunBaseline(args(calibration, {"--seconds", "1500"}), 120);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const Timeline t = TimelineOf(calibration + ".jsonl", result.won ? "PLAYER" : "AI_PLAYER");
    ASSERT_GT(t.end, 0) << "such a match ends";
    ASSERT_GT(t.next, t.end) << "and the next begins";

    // Before the last point, and the way a player takes: Continue on the
    // panel, on to the next match (a lost run enters again).
    const Career before = CareerIn(runTo("before", t.end - 1).first);
    const Career on = CareerIn(runTo("played", t.next - 5).first);
    const int fee = game::GameRule::WorldTourBuyIn[0];
    Career expected = on;
    if (result.won) {
        ASSERT_EQ(on.round, before.round + 1);
        ASSERT_EQ(on.coins, before.coins) << "no prize before the run ends";
        ASSERT_GT(on.points, before.points) << "the round's ranking points";
    } else {
        expected = {-1, before.round, 0, on.coins + fee, on.points - 16 * game::GameRule::scoresWTSixteenPlace};
        ASSERT_GT(expected.coins, before.coins) << "the prize of the round reached";
    }
    auto fit = [&](Career c) {
        if (!result.won) c.opponent = expected.opponent;  // a run over keeps no opponent
        return c;
    };

    // The run's end just after the last point, before the panel, on it.
    std::pair<std::string, double> onThePanel;
    for (int after : {1, 30, 90}) {
        onThePanel = runTo("frames" + std::to_string(after), t.end + after);
        EXPECT_EQ(fit(CareerIn(onThePanel.first)), expected) << after << " frames after the match";
    }

    // Signals and kills spread around the time the last run took. One that
    // comes between the match's end and the next match's start (its events
    // file goes on past the one and stops before the other) leaves the match
    // counted once, before or after a lost run is entered again; the others
    // stop a match in play, which other tests cover. Saved data is written
    // on its own thread, so a kill may overtake the write of the match's
    // result: it then leaves the entry as the match found it, between
    // matches at this round, nothing counted.
    Career unplayed = fit(before);
    unplayed.state = 0;
    auto countedOnce = [&](const Career& left, int signal) {
        return left == expected || left == fit(on) || (signal == SIGKILL && left == unplayed);
    };
    constexpr int kTries = 12;
    const int signals[] = {SIGTERM, SIGHUP, SIGKILL};
    for (int i = 0; i < kTries; ++i) {
        const std::string dir = scratch.Path("signal" + std::to_string(i));
        {
            BaselineProcess game(args(dir, {"--seconds", "1500"}), {"SDL_AUDIODRIVER=dummy"});
            ASSERT_TRUE(game.started());
            game.WaitForErr("never printed", onThePanel.second * (0.9 + 0.2 * i / kTries));
            game.Signal(signals[i % 3]);
            game.Wait(60);
        }
        const std::vector<std::string> lines = Lines(dir + ".jsonl");
        if (lines.empty() || FrameOf(lines.back()) <= t.end) continue;
        if (TimelineOf(dir + ".jsonl", result.won ? "PLAYER" : "AI_PLAYER").next >= 0) continue;
        const Career left = fit(CareerIn(dir));
        EXPECT_TRUE(countedOnce(left, signals[i % 3])) << "try " << i << ": " << left;
    }

    // Kills sent as soon as the events file is past the match's end, where
    // the result's writes fall.
    for (int i = 0; i < 6; ++i) {
        const std::string dir = scratch.Path("kill" + std::to_string(i));
        {
            BaselineProcess game(args(dir, {"--seconds", "1500"}), {"SDL_AUDIODRIVER=dummy"});
            ASSERT_TRUE(game.started());
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            for (std::vector<std::string> lines; lines.empty() || FrameOf(lines.back()) <= t.end;
                 lines = Lines(dir + ".jsonl")) {
                ASSERT_LT(std::chrono::steady_clock::now(), until) << "kill " << i << ": the match never ends";
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            game.Signal(SIGKILL);
            game.Wait(60);
        }
        if (TimelineOf(dir + ".jsonl", result.won ? "PLAYER" : "AI_PLAYER").next >= 0) continue;
        const Career left = fit(CareerIn(dir));
        EXPECT_TRUE(countedOnce(left, SIGKILL)) << "kill " << i << ": " << left;
    }

    // The next start from the result panel: a fresh match (no set of the
    // finished one), the won round's successor or a new entry, paid once.
    const std::string again = scratch.Path("again.jsonl");
    const RunResult next = RunBaseline({"--headless", "--autoplay", "--skill", "1", "--seed", "7", "--seconds", "60",
                                        "--data-dir", onThePanel.first, "--events", again},
                                       120);
    ASSERT_EQ(next.status, 0) << next.err;
    std::string firstPoint;
    for (const std::string& line : Lines(again))
        if (MatchEventRecorder::Str(line, "type") == "point") {
            firstPoint = line;
            break;
        }
    ASSERT_FALSE(firstPoint.empty());
    EXPECT_EQ(MatchEventRecorder::Str(firstPoint, "sets"), "") << firstPoint;
    EXPECT_EQ(MatchEventRecorder::Num(firstPoint, "player_sets") + MatchEventRecorder::Num(firstPoint, "ai_sets"), 0);
    const Career resumed = CareerIn(onThePanel.first);
    EXPECT_EQ(resumed.round, on.round);
    EXPECT_EQ(resumed.coins, on.coins) << (result.won ? "no fee for the next round" : "one new fee, no second prize");
    if (result.won) {
        EXPECT_EQ(resumed.opponent, on.opponent) << "the next round's opponent";
    }
}

// A quick match won pays as it ends: the run's end before its result panel
// opens keeps the prize that the whole run pays.
TEST(AWonQuickMatch, IsPaidWhenTheGameEndsBeforeItsPanel) {
    Scratch scratch;
    auto run = [&](const std::string& name, const std::vector<std::string>& more) {
        const std::string dir = scratch.Path(name);
        std::vector<std::string> args{"--headless", "--scene", "hardcourt", "--autoplay", "--skill", "1",
                                      "--seed", "3", "--data-dir", dir, "--events", dir + ".jsonl"};
        args.insert(args.end(), more.begin(), more.end());
        const RunResult r = RunBaseline(args, 120);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        SavedDataIn saved(dir);
        return std::make_pair(dir, game::GameData::readPlayerSumCoin());
    };
    // The autoplayer leaves the result panel through the quit dialog.
    const auto [whole, paid] = run("whole", {"--seconds", "600"});
    const int end = TimelineOf(whole + ".jsonl", "PLAYER").end;
    ASSERT_GT(end, 0) << "the match is won";
    const int before = run("before", {"--frames", std::to_string(end - 1)}).second;
    ASSERT_GT(paid, before);
    for (int after : {1, 30}) {
        const int left = run("after" + std::to_string(after), {"--frames", std::to_string(end + after)}).second;
        EXPECT_EQ(left, paid) << after << " frames after the match";
    }
}

INSTANTIATE_TEST_SUITE_P(Results, AFinishedTourMatch,
                         testing::Values(Result{"won", "1", "5", true}, Result{"lost", "0", "1", false}),
                         [](const testing::TestParamInfo<Result>& info) { return std::string(info.param.name); });

}  // namespace
