#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AutoplayMatch.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "support/Scratch.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuScene.h"
#include "game/physics/TennisScript.h"

namespace {

using test::AutoplayMatch;
using test::MatchEventRecorder;

double Num(const std::string& line, const char* key) { return MatchEventRecorder::Num(line, key); }
std::string Str(const std::string& line, const char* key) { return MatchEventRecorder::Str(line, key); }

struct MatchCase {
    uint32_t seed;
    float skill;
    bool opponentServes;
};

class AutoplayedMatch : public testing::TestWithParam<MatchCase> {};

// The whole match is played by the two sides alone and ends; along the way
// both sides strike, the lines are called and no point drags on.
TEST_P(AutoplayedMatch, PlaysAQuickMatchToItsEnd) {
    const MatchCase c = GetParam();
    const AutoplayMatch m = AutoplayMatch::Play(c.seed, c.skill, c.opponentServes);

    ASSERT_EQ(m.OfType("match_end").size(), 1u);
    EXPECT_TRUE(m.quit) << "the autoplayer leaves once the match is over";
    EXPECT_TRUE(m.finite);
    EXPECT_GE(m.lowestFeet, -1e-4f) << "no body goes below the floor";

    const auto strokes = m.OfType("stroke");
    int player = 0, ai = 0;
    for (const auto& s : strokes) {
        (Str(s, "side") == "PLAYER" ? player : ai) += 1;
        // An opponent's toss left unstruck (a fault) is the only stroke with no launch.
        if (Num(s, "speed") == 0.0 && test::Flag(s, "serve") && Str(s, "side") == "AI_PLAYER") continue;
        const double reach = Num(s, "racket_distance");
        EXPECT_GE(reach, 0.0) << s;
        EXPECT_LT(reach, 2.5) << s;
        EXPECT_GT(Num(s, "speed"), 0.0) << s;
    }
    EXPECT_GT(player, 0);
    EXPECT_GT(ai, 0);
    EXPECT_FALSE(m.OfType("line_call").empty());
    EXPECT_GE(m.OfType("point").size(), 1u);

    // No point lasts longer than 60 s of game time.
    double runningSince = -1;
    for (const auto& l : m.lines) {
        if (Str(l, "type") == "match_state" && Str(l, "to") == "GAME_RUNNING") runningSince = Num(l, "t");
        if (Str(l, "type") == "point") {
            ASSERT_GE(runningSince, 0.0);
            EXPECT_LE(Num(l, "t") - runningSince, 60.0) << l;
        }
    }
    for (const auto& l : m.lines) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayedMatch,
                         testing::Values(MatchCase{1, 0.7f, false}, MatchCase{7, 0.7f, true},
                                         MatchCase{23, 0.2f, false}, MatchCase{42, 1.f, true}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

// The first-serve figures at the match end are those of the serves played:
// a serve struck after no fault in its point is a first serve, and it went in
// unless its first bounce is called a fault.
TEST(AutoplayedMatches, FirstServeFiguresAreTheServesPlayed) {
    int faultsSeen = 0;
    for (const MatchCase c : {MatchCase{1, 0.7f, false}, MatchCase{18, 0.7f, true}, MatchCase{19, 0.7f, true}}) {
        SCOPED_TRACE(c.seed);
        eng::World::Instance().Clear();
        eng::ResetAllStatics();
        const AutoplayMatch m = AutoplayMatch::Play(c.seed, c.skill, c.opponentServes);
        int played[2] = {0, 0}, in[2] = {0, 0};  // [player, opponent]
        int faults = 0, firstServer = -1;         // faults in this point; who struck an unjudged first serve
        for (const auto& l : m.lines) {
            const std::string type = Str(l, "type");
            if (type == "stroke" && test::Flag(l, "serve")) {
                const int side = Str(l, "side") == "PLAYER" ? 0 : 1;
                if (faults == 0) {
                    ++played[side];
                    ++in[side];
                    firstServer = side;
                }
            } else if (type == "line_call" && Str(l, "call").rfind("net", 0) != 0) {
                // The serve's first bounce judges it; a net touch does not.
                const std::string call = Str(l, "call");
                const bool fault = call == "fault" || call == "double_fault";
                if (fault && firstServer >= 0) --in[firstServer];
                if (fault) ++faults, ++faultsSeen;
                firstServer = -1;
            } else if (type == "point") {
                faults = 0;
                firstServer = -1;
            }
        }
        const auto end = m.OfType("match_end");
        ASSERT_EQ(end.size(), 1u);
        EXPECT_GT(played[0] + played[1], 0);
        EXPECT_EQ(Num(end[0], "player_first_serves"), played[0]);
        EXPECT_EQ(Num(end[0], "player_first_serves_in"), in[0]);
        EXPECT_EQ(Num(end[0], "ai_first_serves"), played[1]);
        EXPECT_EQ(Num(end[0], "ai_first_serves_in"), in[1]);
    }
    EXPECT_GT(faultsSeen, 0) << "the seeds no longer play a fault: pick others";
}

// Every call that decides something names who lost by it: a fault or double
// fault the side that served it, a point-ending call the point's loser; a
// dropped toss or a good bounce names nobody.
TEST(AutoplayedMatches, EveryCallNamesItsLoser) {
    int faults[2] = {0, 0};  // on the player's and on the opponent's serve
    for (const MatchCase c : {MatchCase{18, 0.7f, true}, MatchCase{19, 0.7f, true}, MatchCase{23, 0.2f, false}, MatchCase{5, 0.2f, false}}) {
        SCOPED_TRACE(c.seed);
        eng::World::Instance().Clear();
        eng::ResetAllStatics();
        const AutoplayMatch m = AutoplayMatch::Play(c.seed, c.skill, c.opponentServes);
        std::string server, deciding;  // the side of the last serve; the loser named by the point's last call
        for (const auto& l : m.lines) {
            const std::string type = Str(l, "type");
            if (type == "stroke" && test::Flag(l, "serve")) server = Str(l, "side");
            if (type == "line_call") {
                const std::string call = Str(l, "call"), loser = Str(l, "loser");
                if (call == "fault" || call == "double_fault") {
                    EXPECT_EQ(loser, server) << l;
                    ++faults[server == "PLAYER" ? 0 : 1];
                } else if (call == "good" || call == "dropped_toss") {
                    EXPECT_EQ(loser, "") << l;
                }
                if (!loser.empty()) deciding = loser;
            }
            if (type == "point") {
                EXPECT_EQ(Str(l, "loser"), deciding) << l;
                deciding.clear();
            }
        }
    }
    EXPECT_GT(faults[0], 0) << "the seeds no longer play a fault on the player's serve: pick others";
    EXPECT_GT(faults[1], 0) << "the seeds no longer play a fault on the opponent's serve: pick others";
}

// Every shot leaves the trail look it earned: the fast one behind a fast
// (for the player, well-timed) shot, the slow one behind any other.
TEST(AutoplayedMatches, TrailLookFollowsTheShot) {
    int fast = 0, slow = 0;
    size_t seen = 0;
    bool looksDiffer = false;
    const AutoplayMatch m = AutoplayMatch::Play(3, 0.9f, true, 60 * 60 * 20, [&](const std::vector<std::string>& lines) {
        const eng::TrailRenderer* trail = game::TennisScript::tr;
        const game::GameLogic* logic = game::GameLogic::instance;
        for (; seen < lines.size(); ++seen) {
            const std::string& l = lines[seen];
            if (Str(l, "type") != "stroke" || Num(l, "speed") == 0.0) continue;
            ASSERT_TRUE(trail && logic && logic->highSpeedMaterial && logic->lowSpeedMaterial);
            looksDiffer = logic->highSpeedMaterial->color != logic->lowSpeedMaterial->color;
            const bool wantFast = test::Flag(l, "fast_trail");
            EXPECT_EQ(trail->material, wantFast ? logic->highSpeedMaterial : logic->lowSpeedMaterial) << l;
            (wantFast ? fast : slow) += 1;
        }
    });
    ASSERT_EQ(m.OfType("match_end").size(), 1u);
    EXPECT_GT(fast, 0);
    EXPECT_GT(slow, 0);
    EXPECT_TRUE(looksDiffer);
}

// Over a handful of matches both sides win points and both sides serve.
TEST(AutoplayedMatches, BothSidesWinPoints) {
    int playerWon = 0, aiWon = 0, aiServes = 0;
    for (uint32_t seed = 100; seed < 104; ++seed) {
        const AutoplayMatch m = AutoplayMatch::Play(seed, 0.7f, seed % 2 == 1);
        for (const auto& p : m.OfType("point")) (Str(p, "loser") == "AI_PLAYER" ? playerWon : aiWon) += 1;
        for (const auto& s : m.OfType("stroke"))
            if (Str(s, "side") == "AI_PLAYER" && test::Flag(s, "serve")) ++aiServes;
    }
    EXPECT_GT(playerWon, 0);
    EXPECT_GT(aiWon, 0);
    EXPECT_GT(aiServes, 0);
}

// The built-in player serves as a person does: its first serves go flat and
// most of them in, but not all; after a fault it slices.
TEST(AutoplayedMatches, ServesFlatFirstMissingSomeAndSlicesAfterAFault) {
    int firsts = 0, firstFaults = 0, seconds = 0;
    for (uint32_t seed = 30; seed < 36; ++seed) {
        const AutoplayMatch m = AutoplayMatch::Play(seed, 1.f, false);
        bool playerServing = false;
        int faults = 0;  // of the player's serves in this point
        for (const auto& l : m.lines) {
            const std::string type = Str(l, "type");
            if (type == "stroke" && test::Flag(l, "serve")) {
                playerServing = Str(l, "side") == "PLAYER";
                if (!playerServing) continue;
                if (faults == 0) ++firsts;
                else ++seconds;
                EXPECT_EQ(Str(l, "fly_pattern"), faults == 0 ? "HIT_SERVE_ZHENGPAI" : "HIT_SERVE_BACKSPIN") << l;
            } else if (type == "line_call" && playerServing && Str(l, "call") == "fault") {
                ++faults;
                ++firstFaults;
            } else if (type == "point") {
                faults = 0;
                playerServing = false;
            }
        }
    }
    EXPECT_GT(firstFaults, 0);
    EXPECT_GT(firsts, 2 * firstFaults);
    EXPECT_EQ(seconds, firstFaults);
}

// The same seed plays the same match, line for line.
TEST(AutoplayedMatches, SameSeedSameEvents) {
    const AutoplayMatch a = AutoplayMatch::Play(5, 0.7f);
    eng::World::Instance().Clear();
    eng::ResetAllStatics();
    const AutoplayMatch b = AutoplayMatch::Play(5, 0.7f);
    ASSERT_FALSE(a.lines.empty());
    EXPECT_EQ(a.lines, b.lines);
}

// In play, the racket head is on the ball when the strokes land: for the
// median groundstroke and serve of each side, and the median volley or block
// (of either side: the opponent seldom comes to the net), within a tenth of a
// metre; for 90% of all rally strokes within 0.45 m.
TEST(AutoplayedMatches, RacketHeadMeetsTheBallInPlay) {
    std::vector<double> groundstrokes[2], serves[2], atTheNet, rally;
    for (uint32_t seed = 30; seed < 42; ++seed) {
        const AutoplayMatch m = AutoplayMatch::Play(seed, seed % 2 ? 1.f : 0.7f, seed % 2 == 0);
        for (const auto& s : m.OfType("stroke")) {
            const int side = Str(s, "side") == "AI_PLAYER" ? 1 : 0;
            const double d = Num(s, "racket_distance");
            const int mode = static_cast<int>(Num(s, "run_mode"));
            if (test::Flag(s, "serve")) {
                // An opponent's toss left unstruck (a fault) is no stroke at the ball.
                if (Num(s, "speed") > 0.0) serves[side].push_back(d);
                continue;
            }
            rally.push_back(d);
            if ((mode >= 6 && mode <= 9) || mode == 12 || mode == 13) groundstrokes[side].push_back(d);
            if (mode == 2 || mode == 3 || mode == 10 || mode == 11) atTheNet.push_back(d);
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 1e9 : v[v.size() / 2];
    };
    for (int side = 0; side < 2; ++side) {
        const char* who = side ? "opponent" : "player";
        ASSERT_GE(groundstrokes[side].size(), 20u) << who;
        ASSERT_GE(serves[side].size(), 5u) << who;
        EXPECT_LE(median(groundstrokes[side]), 0.1) << who << " groundstrokes";
        EXPECT_LE(median(serves[side]), 0.1) << who << " serves";
    }
    ASSERT_GE(atTheNet.size(), 10u);
    EXPECT_LE(median(atTheNet), 0.1) << "volleys and blocks";
    const auto near = std::count_if(rally.begin(), rally.end(), [](double d) { return d <= 0.45; });
    EXPECT_GE(double(near) / double(rally.size()), 0.9) << near << " of " << rally.size();
    EXPECT_LE(*std::max_element(rally.begin(), rally.end()), 1.0) << "a stroke out of the racket's reach";
}

// A net cord re-plans the receiver's run from the ball's new flight; a figure
// that cannot get there in time does not strike the ball from afar when it
// arrives, however slowly the ball crosses its hit window.
TEST(AutoplayedMatches, NetCordBallIsNeverStruckOutOfReach) {
    const AutoplayMatch m = AutoplayMatch::Play(116, 0.4f, true);
    int netCords = 0;
    for (const auto& l : m.OfType("line_call")) netCords += Str(l, "call") == "net_cord";
    ASSERT_GT(netCords, 0) << "the seed no longer plays a net cord: pick another";
    for (const auto& s : m.OfType("stroke")) EXPECT_LE(Num(s, "racket_distance"), 1.0) << s;
}

// Games each side won, from the set scores of the match end ("2-1").
std::pair<int, int> FinalGames(const AutoplayMatch& m) {
    const auto ends = m.OfType("match_end");
    if (ends.empty()) return {-1, -1};
    const std::string sets = Str(ends.front(), "sets");
    const size_t dash = sets.find('-');
    if (dash == std::string::npos) return {-1, -1};
    return {std::atoi(sets.substr(0, dash).c_str()), std::atoi(sets.substr(dash + 1).c_str())};
}

// A three-game quick match goes on through the panel between games (the
// autoplayer presses its Continue) until a side has won two games; then
// the autoplayer leaves.
TEST(AutoplayedMatches, ThreeGameQuickMatchGoesOnBetweenGames) {
    game::GameRule::quickPlayerSetNumber = 3;
    const AutoplayMatch m = AutoplayMatch::Play(11, 0.7f);
    ASSERT_EQ(m.OfType("match_end").size(), 1u);
    EXPECT_TRUE(m.quit);
    const auto [player, opponent] = FinalGames(m);
    EXPECT_EQ(std::max(player, opponent), 2) << player << "-" << opponent;
    EXPECT_GE(player + opponent, 2);
}

// A World Tour match is played to its end; the autoplayer then goes on
// through the screens after the match, back to the World Tour's menus.
TEST(AutoplayedMatches, WorldTourMatchEndsInTheWorldTourScreens) {
    game::GameRule::currentGameMode = game::GameRule::WT_1000;
    game::GameRule::WT1000CurrentMatch = 1;
    game::GameData::saveWorldTourMode(0);
    test::MatchEventRecorder events;
    app::UseDeterministicClock(21);
    game::RegisterGameContent();
    game::AutoPlayer::Start(1.f, 21);
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow("hardcourt"));
    for (int frame = 0; frame < 60 * 60 * 40 && eng::World::Instance().activeScene() != game::MenuScene::kName; ++frame)
        app::StepFrame(1.f / 60.f);
    game::AutoPlayer::Stop();
    EXPECT_EQ(std::count_if(events.lines.begin(), events.lines.end(),
                            [](const std::string& l) { return Str(l, "type") == "match_end"; }),
              1);
    EXPECT_EQ(eng::World::Instance().activeScene(), game::MenuScene::kName);
    EXPECT_FALSE(eng::Application::quitRequested) << "a World Tour match is left through its screens, not quit";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The command line: the same seed writes the identical events file twice.
TEST(AutoplayedMatches, CommandLineRepeatsExactly) {
    const std::string bin = std::getenv("BASELINE_BIN");
    const test::Scratch scratch;
    std::string files[2];
    for (int run = 0; run < 2; ++run) {
        files[run] = scratch.Path("events" + std::to_string(run) + ".jsonl");
        const std::string data = scratch.Path("data" + std::to_string(run));
        const std::string cmd = bin +
                                " --headless --scene hardcourt --autoplay --seed 9 --seconds 900 --data-dir " + data +
                                " --events " + files[run] + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    const std::string first = ReadFile(files[0]);
    EXPECT_NE(first.find("\"match_end\""), std::string::npos);
    EXPECT_EQ(first, ReadFile(files[1]));
}

}  // namespace

// A ball the player's run reached in time is struck: the built-in player
// swipes at every ball, even one that comes while its finger is still down
// from the last stroke or one the game waits for untouched (off the net
// cord), and however late its hand it is down before the ball is past. So a
// point the player loses by a double bounce with no net touch since the last
// stroke followed a run that set off too late, or one that arrived within a
// physics step of the ball, which the racket cannot be timed to meet.
TEST(AutoplayedMatches, EveryBallReachedInTimeIsStruck) {
    int doubleBounces = 0;
    for (uint32_t seed = 200; seed < 212; ++seed) {
        SCOPED_TRACE(seed);
        eng::World::Instance().Clear();
        eng::ResetAllStatics();
        const AutoplayMatch m = AutoplayMatch::Play(seed, 0.7f, seed % 2 == 1);
        double spare = -1.0;  // of the player's last run for the coming ball
        bool net = false;     // a net touch since the last stroke
        for (const auto& l : m.lines) {
            const std::string type = Str(l, "type");
            if (type == "stroke") spare = -1.0, net = false;
            if (type == "run" && Str(l, "side") == "PLAYER" && Num(l, "run_mode") > 1)
                spare = Num(l, "ball_time") - Num(l, "run_time") - Num(l, "reach_time");
            if (type == "line_call" && Str(l, "call").rfind("net", 0) == 0) net = true;
            if (type == "line_call" && Str(l, "call") == "double_bounce" && Str(l, "loser") == "PLAYER" && !net) {
                ++doubleBounces;
                EXPECT_LT(spare, eng::Time::fixedDeltaTime()) << l;
            }
        }
    }
    EXPECT_GT(doubleBounces, 0) << "the seeds no longer lose a point to a ball in play: pick others";
}
