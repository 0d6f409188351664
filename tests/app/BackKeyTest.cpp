#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "MenuSession.h"
#include "RunBaseline.h"
#include "support/Scratch.h"
#include "e2e/MatchEventRecorder.h"

using namespace test;

namespace {

// A dialog's opening or closing, from the events file.
struct DialogChange {
    std::string name;
    bool shown;
    bool operator==(const DialogChange&) const = default;
};
void PrintTo(const DialogChange& d, std::ostream* os) { *os << d.name << (d.shown ? " shown" : " hidden"); }

struct Played {
    std::vector<DialogChange> dialogs;
    std::vector<std::string> states;  // the match states entered, in order
    int pointsAfterTheDialogs = 0;
};

Played Read(const std::string& eventsFile) {
    Played p;
    std::ifstream in(eventsFile);
    for (std::string line; std::getline(in, line);) {
        const std::string type = MatchEventRecorder::Str(line, "type");
        if (type == "dialog") {
            p.dialogs.push_back({MatchEventRecorder::Str(line, "name"), line.find("\"shown\":true") != std::string::npos});
        } else if (type == "match_state") {
            p.states.push_back(MatchEventRecorder::Str(line, "to"));
        } else if (type == "point") {
            if (!p.dialogs.empty() && !p.dialogs.back().shown) ++p.pointsAfterTheDialogs;
        }
    }
    return p;
}

struct Screen {
    const char* name;
    std::vector<std::string> args;  // where the run starts and how long it lasts
    std::string script;             // the way to the screen, the back keys and taps there
    std::vector<DialogChange> dialogs;
    int coins = -1;  // the saved balance; -1 keeps a new player's
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

const std::vector<std::string> kMenus{"--seconds", "12"};
const DialogChange kQuitShown{"quit", true}, kQuitHidden{"quit", false};

class TheBackKey : public testing::TestWithParam<Screen> {};

// Each kind of screen, in the real game: the back key does the screen's
// own job, or asks whether to quit; it never ends the game by itself.
TEST_P(TheBackKey, DoesTheScreensJobOrAsksBeforeQuitting) {
    const Screen& screen = GetParam();
    Scratch scratch;
    const std::string data = scratch.Path("data"), events = scratch.Path("events.jsonl");
    SeedReturningPlayer(data);
    if (screen.coins >= 0) {
        SavedDataIn saved(data);
        game::GameData::savePlayerSumCoin(screen.coins);
    }
    std::vector<std::string> args{"--headless", "--seed", "3", "--data-dir", data, "--events", events, "--input",
                                  scratch.Write("in.txt", screen.script)};
    args.insert(args.end(), screen.args.begin(), screen.args.end());
    const RunResult r = RunBaseline(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read(events).dialogs, screen.dialogs);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TheBackKey,
    testing::Values(
        // Asked, the back key again stays; asked again, Quit leaves.
        Screen{"mainMenu", kMenus, "1.0 key back\n1.5 key back\n2.0 key back\n" + Tap(2.5, kQuitButton),
               {kQuitShown, kQuitHidden, kQuitShown, kQuitHidden}},
        Screen{"worldTourList", kMenus, Tap(0.3, kWorldTour) + "3.5 key back\n" + Tap(4.0, kQuitButton),
               {kQuitShown, kQuitHidden}},
        Screen{"store", kMenus, Tap(0.3, kStore) + "3.5 key back\n4.0 key back\n", {kQuitShown, kQuitHidden}},
        Screen{"quickPlayPicker", kMenus, Tap(0.3, kQuickPlay) + "3.5 key back\n4.0 key back\n",
               {kQuitShown, kQuitHidden}},
        // The leave-the-tour question closes first; then the pre-match screen asks to quit.
        Screen{"leaveTheTourQuestion", kMenus,
               kToTheTourPlay + Tap(4.5, kLeaveTour) + "5.0 key back\n5.5 key back\n6.0 key back\n",
               {kQuitShown, kQuitHidden}},
        // Too poor for the fee, Play asks to watch a video: the back key is "not now".
        Screen{"coinShortage", kMenus, kToTheTourPlay + "7.0 key back\n7.5 key back\n8.0 key back\n",
               {kQuitShown, kQuitHidden}, 0},
        // The promotion pages close, and no quit dialog stacks on them.
        Screen{"moreGamesPage", kMenus, Tap(0.3, kMoreGames) + "2.0 key back\n2.5 key back\n3.0 key back\n",
               {kQuitShown, kQuitHidden}}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// Over a match (seed 3, 20 s in) the back key stops play and asks whether
// to retire; the back key again declines, and the match goes on where it was.
TEST(TheBackKeyOverAMatch, AsksToRetireAndPlayGoesOn) {
    Scratch scratch;
    const std::string events = scratch.Path("events.jsonl");
    const RunResult r =
        RunBaseline({"--headless", "--scene", "hardcourt", "--autoplay", "--seed", "3", "--seconds", "45",
                     "--data-dir", scratch.Path("data"), "--events", events, "--input",
                     scratch.Write("in.txt", "20 key back\n21 key back\n")});
    ASSERT_EQ(r.status, 0) << r.err;
    const Played p = Read(events);
    ASSERT_GE(p.dialogs.size(), 2u);
    EXPECT_EQ(p.dialogs[0], (DialogChange{"retire", true}));
    EXPECT_EQ(p.dialogs[1], (DialogChange{"retire", false}));
    // Play stops for the dialog, then goes on from where it was.
    const auto paused = std::find(p.states.begin(), p.states.end(), "GAME_PAUSE");
    ASSERT_NE(paused, p.states.end());
    ASSERT_NE(paused + 1, p.states.end());
    EXPECT_EQ(*(paused + 1), *(paused - 1));
    EXPECT_GT(p.pointsAfterTheDialogs, 0) << "play goes on";
}

// On the quick match's result panel the back key asks whether to quit: the
// autoplayer leaves that way, and the run, with no time limit, ends by Quit.
TEST(TheBackKeyOnTheResultPanel, AsksToQuit) {
    Scratch scratch;
    const std::string events = scratch.Path("events.jsonl");
    const RunResult r = RunBaseline({"--headless", "--scene", "hardcourt", "--autoplay", "--seed", "3", "--data-dir",
                                     scratch.Path("data"), "--events", events},
                                    120);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read(events).dialogs, (std::vector<DialogChange>{kQuitShown, kQuitHidden}));
}

}  // namespace
