#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MenuSession.h"
#include "RunBaseline.h"
#include "e2e/MatchEventRecorder.h"
#include "support/Scratch.h"

using namespace test;

namespace {

// From the main menu the autoplayer enters the World Tour, tosses for the
// first serve and, after a match, goes on to the next one of the draw (or,
// out of the tournament, enters it again), as a player keeps playing. A sure
// hand wins the matches.
TEST(TheAutoplayerFromTheMainMenu, PlaysWorldTourMatchesOneAfterAnother) {
    Scratch scratch;
    const std::string data = scratch.Path("data"), events = scratch.Path("events.jsonl");
    SeedReturningPlayer(data);
    {
        SavedDataIn saved(data);
        game::GameData::savePlayerSumCoin(2000000);  // fees for a second entry, should the first be lost
    }
    const RunResult r = RunBaseline({"--headless", "--autoplay", "--skill", "1", "--seed", "5", "--seconds", "1500",
                                     "--data-dir", data, "--events", events},
                                    120);
    ASSERT_EQ(r.status, 0) << r.err;
    int matchEnds = 0, matchStarts = 0;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        const std::string type = MatchEventRecorder::Str(line, "type");
        if (type == "match_end") ++matchEnds;
        if (type == "match_state" && MatchEventRecorder::Str(line, "from") == "GAME_START") ++matchStarts;
    }
    EXPECT_GE(matchEnds, 2);
    EXPECT_GT(matchStarts, matchEnds) << "a further match is under way";
}

}  // namespace
