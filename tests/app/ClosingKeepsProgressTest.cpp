#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "MenuSession.h"
#include "RunBaseline.h"
#include "support/Scratch.h"
#include "e2e/MatchEventRecorder.h"
#include "engine/host/DesktopPurchases.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/store/Store.h"

using namespace test;

namespace {

// Settings, music off, back to the main menu.
const std::string kMusicOff = Tap(0.3, kSettings) + Tap(1.0, kMusicSwitch) + Tap(1.5, kSettingsBack);

struct Ending {
    const char* name;
    bool window;
    std::string afterTheSetting;    // more of the player's script
    int signal;                     // sent once the script has opened the store; 0: none
    std::vector<std::string> args;  // more options
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class ASettingChanged : public testing::TestWithParam<Ending> {};

// The store's creator logs "1111" as it opens, after the setting is changed:
// the signal then comes with the change in memory only.
TEST_P(ASettingChanged, IsOnDiskAfterTheGameEnds) {
    const Ending& ending = GetParam();
    Scratch scratch;
    const std::string data = scratch.Path("data");
    std::vector<std::string> args{"--input", scratch.Write("in.txt", kMusicOff + ending.afterTheSetting),
                                  "--data-dir", data, "--verbose"};
    if (!ending.window) args.push_back("--headless");
    args.insert(args.end(), ending.args.begin(), ending.args.end());
    BaselineProcess game(args, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(game.started());
    if (ending.signal) {
        ASSERT_TRUE(game.WaitForErr("1111", 60));
        game.Signal(ending.signal);
    }
    auto r = game.Wait(60);
    EXPECT_EQ(r.status, 0) << r.err;
    SavedDataIn saved(data);
    EXPECT_FALSE(game::GameData::readMusic());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ASettingChanged,
    testing::Values(Ending{"quitDialog", true, std::string("2.0 key back\n").append(Tap(2.5, kQuitButton)), 0, {}},
                    Ending{"sigtermToTheWindow", true, Tap(2.0, kStore), SIGTERM, {}},
                    Ending{"sigintHeadless", false, Tap(2.0, kStore), SIGINT, {}},
                    Ending{"sighupHeadless", false, Tap(2.0, kStore), SIGHUP, {}},
                    Ending{"endOfTheFrames", false, "", 0, {"--frames", "150"}}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// The score carried by a "point" event.
struct Score {
    int playerPoints, aiPoints, playerGames, aiGames, playerSets, aiSets;
    int games() const { return playerGames + aiGames; }
    int points() const { return playerPoints + aiPoints; }
};

std::vector<Score> Points(const std::string& eventsFile) {
    using test::MatchEventRecorder;
    std::vector<Score> scores;
    std::ifstream in(eventsFile);
    for (std::string line; std::getline(in, line);) {
        if (MatchEventRecorder::Str(line, "type") != "point") continue;
        auto n = [&](const char* key) { return static_cast<int>(MatchEventRecorder::Num(line, key)); };
        scores.push_back({n("player_points"), n("ai_points"), n("player_games"), n("ai_games"), n("player_sets"),
                          n("ai_sets")});
    }
    return scores;
}

// `after` is the score one point after `before`: a point more in the same
// game, deuce again after an advantage, a new game from love-all, or a new
// set from love-all once a set point is won.
bool OnePointLater(const Score& before, const Score& after) {
    const int setsBefore = before.playerSets + before.aiSets, setsAfter = after.playerSets + after.aiSets;
    if (setsAfter != setsBefore) return setsAfter == setsBefore + 1 && after.points() == 0;
    if (after.playerGames == before.playerGames && after.aiGames == before.aiGames)
        return after.points() == before.points() + 1 ||
               (after.playerPoints == after.aiPoints && after.points() + 1 == before.points());
    return after.games() == before.games() + 1 && after.points() == 0;
}

// A World Tour match left when the run's time is up is resumed, through the
// menus, at the score where it stopped.
TEST(AWorldTourMatch, LeftByTheRunsEndResumesAtTheSameScore) {
    Scratch scratch;
    const std::string data = scratch.Path("data");
    SeedReturningPlayer(data);
    const std::string firstEvents = scratch.Path("first.jsonl"), againEvents = scratch.Path("again.jsonl");
    auto first = RunBaseline({"--headless", "--autoplay", "--seed", "3", "--seconds", "120", "--data-dir", data,
                              "--events", firstEvents, "--input",
                              scratch.Write("first.txt", kToTheTourPlay + Tap(3.8, kToss))});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<Score> played = Points(firstEvents);
    ASSERT_GE(played.size(), 2u);
    // A game is won (the autoplayer goes on past the panel between games, and
    // a set won starts the next one at four games all), so a new match would show.
    const auto sets = [](const Score& s) { return s.playerSets + s.aiSets; };
    ASSERT_TRUE(played.back().games() > played.front().games() || sets(played.back()) > sets(played.front()));
    {
        SavedDataIn saved(data);
        EXPECT_EQ(game::GameData::readWorldTourSaveState(0), 1);
        EXPECT_EQ(game::GameData::readPlayerSumCoin(), 350000 - game::GameRule::WorldTourBuyIn[0]);
    }

    auto again = RunBaseline({"--headless", "--autoplay", "--seed", "4", "--seconds", "90", "--data-dir", data,
                              "--events", againEvents, "--input", scratch.Write("again.txt", kToTheTourPlay)});
    ASSERT_EQ(again.status, 0) << again.err;
    const std::vector<Score> resumed = Points(againEvents);
    ASSERT_FALSE(resumed.empty());
    const Score& last = played.back();
    const Score& next = resumed.front();
    EXPECT_TRUE(OnePointLater(last, next))
        << "stopped at games " << last.playerGames << "-" << last.aiGames << " points " << last.playerPoints << "-"
        << last.aiPoints << ", went on at games " << next.playerGames << "-" << next.aiGames << " points "
        << next.playerPoints << "-" << next.aiPoints;
    SavedDataIn saved(data);
    EXPECT_EQ(game::GameData::readPlayerSumCoin(), 350000 - game::GameRule::WorldTourBuyIn[0]) << "no second fee";
}

// What one tournament entry leaves on disk.
struct Entry {
    int coins, saveState, points;
    bool operator==(const Entry&) const = default;
};

Entry EntryOnDisk(const std::string& dir) {
    SavedDataIn saved(dir);
    const auto& scores = game::GameData::readAICurrentScores();
    return {game::GameData::readPlayerSumCoin(), game::GameData::readWorldTourSaveState(0),
            std::accumulate(scores.begin(), scores.end(), 0)};
}

// Killed at any moment around Play on the round screen, the game leaves the
// whole entry (fee, entrants' points, the entered tournament) or none of it.
TEST(ATournamentEntry, KilledAnywhereLeavesAllOrNothing) {
    Scratch scratch;
    const std::string input = scratch.Write("in.txt", kToTheTourPlay);
    // The player stays on the pre-match screen after Play, so most of the
    // run's wall time lies after the entry.
    const std::vector<std::string> run{"--headless", "--seconds", "300", "--input", input};
    auto runIn = [&](const std::string& dir) {
        std::vector<std::string> args = run;
        args.insert(args.end(), {"--data-dir", dir});
        return args;
    };

    const std::string fresh = scratch.Path("fresh");
    SeedReturningPlayer(fresh);
    const Entry none = EntryOnDisk(fresh);
    const std::string whole = scratch.Path("whole");
    SeedReturningPlayer(whole);
    auto full = RunBaseline(runIn(whole));
    ASSERT_EQ(full.status, 0) << full.err;
    const Entry all = EntryOnDisk(whole);
    ASSERT_EQ(all.coins, none.coins - game::GameRule::WorldTourBuyIn[0]);
    ASSERT_EQ(all.saveState, 0);
    ASSERT_EQ(all.points, none.points + 16 * game::GameRule::scoresWTSixteenPlace);

    // Kills spread over the run's wall time, from start-up to its end.
    constexpr int kKills = 10;
    for (int i = 0; i < kKills; ++i) {
        const std::string dir = scratch.Path("kill" + std::to_string(i));
        SeedReturningPlayer(dir);
        {
            BaselineProcess game(runIn(dir), {"SDL_AUDIODRIVER=dummy"});
            ASSERT_TRUE(game.started());
            const double at = full.seconds * (i + 0.5) / kKills;
            game.WaitForErr("never printed", at);
            game.Signal(SIGKILL);
            game.Wait(30);
        }
        const Entry left = EntryOnDisk(dir);
        EXPECT_TRUE(left == none || left == all)
            << "kill " << i << ": coins " << left.coins << ", save state " << left.saveState << ", points "
            << left.points;
    }
}

// The desktop host took a coin pack and the game closed before its answer:
// the next start credits it, and only that start.
TEST(ACoinPack, TakenJustBeforeTheGameClosedIsCreditedOnceByTheNextStarts) {
    Scratch scratch;
    const std::string data = scratch.Path("data");
    {
        SavedDataIn saved(data);
        game::GameData::savePlayerSumCoin(0);
        eng::Prefs::Store().SetString(eng::DesktopPurchases::kUnansweredKey, "tennis_product_2;desktop-1");
    }
    for (int start = 0; start < 2; ++start) {
        auto r = RunBaseline({"--headless", "--seconds", "3", "--data-dir", data});
        ASSERT_EQ(r.status, 0) << r.err;
        SavedDataIn saved(data);
        EXPECT_EQ(game::GameData::readPlayerSumCoin(), 550000) << "start " << start;
        EXPECT_EQ(eng::Prefs::Store().GetString(eng::DesktopPurchases::kUnansweredKey, ""), "");
    }
}

// Killed at any moment around the pause button of a first tournament match,
// the game keeps the paid entry: no flush on the way writes "not entered".
TEST(ATournamentEntry, KilledAroundTheMatchPauseIsKept) {
    Scratch scratch;
    constexpr double kPauseAt = 12.0;
    const std::string input =
        scratch.Write("in.txt", kToTheTourPlay + Tap(3.8, kToss) + Tap(kPauseAt, kPauseButton));
    auto runIn = [&](const std::string& dir, double seconds) {
        SeedReturningPlayer(dir);
        return std::vector<std::string>{"--headless", "--seconds", std::to_string(seconds), "--input", input,
                                        "--data-dir", dir, "--events", dir + ".jsonl"};
    };
    // A run that ends a few frames after the pause tells when the pause comes.
    const std::string paused = scratch.Path("paused");
    auto calibration = RunBaseline(runIn(paused, kPauseAt + 0.2));
    ASSERT_EQ(calibration.status, 0) << calibration.err;
    std::ifstream events(paused + ".jsonl");
    const std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    ASSERT_NE(all.find("\"to\":\"GAME_PAUSE\""), std::string::npos) << "the tap reaches the pause button";
    const Entry paid = EntryOnDisk(paused);
    ASSERT_EQ(paid.saveState, 1);

    // Kills every 2/3 ms over the last 20 ms before that run's end, where the
    // pause's flushes fall; a start slower or faster than that run spreads
    // them further.
    constexpr int kKills = 30;
    for (int i = 0; i < kKills; ++i) {
        const std::string dir = scratch.Path("kill" + std::to_string(i));
        {
            BaselineProcess game(runIn(dir, kPauseAt + 60), {"SDL_AUDIODRIVER=dummy"});
            ASSERT_TRUE(game.started());
            game.WaitForErr("never printed", calibration.seconds - 0.02 + 0.02 * i / kKills);
            game.Signal(SIGKILL);
            game.Wait(30);
        }
        const Entry left = EntryOnDisk(dir);
        // A kill before the fee is paid leaves nothing entered.
        if (left.coins != paid.coins) EXPECT_EQ(left.saveState, -1) << "kill " << i;
        else EXPECT_GE(left.saveState, 0) << "kill " << i << ": the paid entry is lost";
    }
}

bool FileHolds(const std::string& path, const std::string& text) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {}).find(text) != std::string::npos;
}

// A racket bought and worn in the store is on disk as it is worn: kills
// well after it, with nothing else saved since, keep it worn.
TEST(AWornItem, SurvivesKillsAfterIt) {
    constexpr At kRacketTile{306, 65}, kBuyYes{305, 150};  // the fifth racket's button, the purchase's Yes
    Scratch scratch;
    auto seed = [](const std::string& dir) {
        SavedDataIn data(dir);
        game::GameData::saveHasTrainning(true);
        game::GameData::saveHasChoosePlayer(1);
        game::GameData::savePlayerSumCoin(game::Store::racketCost[4] + 5);
    };
    // The back key then opens the quit dialog over the store, which saves
    // nothing and writes a line to the events file: kills sent after that
    // line come after the wear, however slowly the game runs. They wait a
    // quarter of a second more, so the save's writer thread has committed
    // the wear, as it would have 15 frames into real play.
    const std::string input = scratch.Write("in.txt", Tap(0.3, kStore) + Tap(1.5, kRacketTile) + Tap(2.0, kBuyYes) +
                                                          Tap(2.5, kRacketTile) + "3.0 key back\n");
    const std::string timed = scratch.Path("timed");
    seed(timed);
    auto full = RunBaseline({"--headless", "--seconds", "5", "--input", input, "--data-dir", timed});
    ASSERT_EQ(full.status, 0) << full.err;
    {
        SavedDataIn saved(timed);
        ASSERT_EQ(game::GameData::readBoyPlayerCurrentDress()[10], 4) << "the script wears the racket";
    }
    constexpr int kKills = 5;
    for (int i = 0; i < kKills; ++i) {
        const std::string killed = scratch.Path("killed" + std::to_string(i));
        const std::string events = scratch.Path("events" + std::to_string(i));
        seed(killed);
        {
            BaselineProcess game(
                {"--headless", "--seconds", "100000", "--input", input, "--data-dir", killed, "--events", events},
                {"SDL_AUDIODRIVER=dummy"});
            ASSERT_TRUE(game.started());
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!FileHolds(events, "\"dialog\"")) {
                ASSERT_LT(std::chrono::steady_clock::now(), until) << "kill " << i << ": the quit dialog never opens";
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250 + 20 * i));
            game.Signal(SIGKILL);
            game.Wait(30);
        }
        SavedDataIn saved(killed);
        EXPECT_EQ(game::GameData::readPlayerSumCoin(), 5) << "kill " << i;
        EXPECT_EQ(game::GameData::readBoyPlayerCurrentDress()[10], 4) << "kill " << i;
    }
}

}  // namespace
