/*
 * Checks the world ranking and the tournament progress kept by GameData. Saving points sorts the
 * 32 roster slots and fills two views of the result: worldRanking, the slot at each place, and
 * scoresRanking, the place of each slot. Tournament progress sits in arrays of 14, where a lock of
 * 1 means closed and -1 open, and where passing a tournament opens another. Fresh installs, ties,
 * bad indexes and restarts are covered.
 */
#include <numeric>
#include <vector>

#include "SavedDataTest.h"
#include "game/data/GameData.h"

using game::GameData;

namespace {

class Ranking : public test::SavedDataTest {};

// The two expectations count differently: orderStart begins at place 0, while the place in places
// begins at 1. A leader in slot 2 is therefore orderStart[0] = 2 and the pair {2, 1}.
struct RankingCase {
    const char* name;
    std::vector<std::pair<int, int>> points;  // slot, points; the others have 0
    std::vector<int> orderStart;              // worldRanking from place 0
    std::vector<std::pair<int, int>> places;  // slot, place
};
void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.name; }

class RankingCases : public test::SavedDataTest, public testing::WithParamInterface<RankingCase> {};

}  // namespace

// Slots swap only when the later one has strictly more points, and a swap can carry a slot past
// others it is tied with. With 5, 5, 10 the leader in slot 2 trades places with slot 0, giving 2,
// 1, 0, so slot 1 ends ahead of slot 0.
TEST_P(RankingCases, OrderAndPlacesFollowTheSwappingSort) {
    GameData::PerSlot points{};
    for (auto [slot, p] : GetParam().points) points[slot] = p;
    GameData::saveAICurrentScores(points);
    for (size_t i = 0; i < GetParam().orderStart.size(); ++i)
        EXPECT_EQ(GameData::worldRanking[i], GetParam().orderStart[i]) << "place " << i;
    for (auto [slot, place] : GetParam().places) EXPECT_EQ(GameData::scoresRanking[slot], place) << "slot " << slot;
    // And the file agrees once flushed.
    GameData::Save();
    Restart();
    // Takes the first entry of both lists, so a case needs at least one order entry and one place.
    EXPECT_EQ(GameData::readWorldRanking()[0], GetParam().orderStart[0]);
    EXPECT_EQ(GameData::readRankingScores()[GetParam().places[0].first], GetParam().places[0].second);
}

// The names become part of the GoogleTest test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankingCases,
    testing::Values(RankingCase{"AllEqual", {}, {0, 1, 2, 3, 4}, {{0, 1}, {1, 2}, {31, 32}}},
                    RankingCase{
                        "TwoTiedBehindALeader", {{0, 5}, {1, 5}, {2, 10}}, {2, 1, 0, 3, 4}, {{0, 3}, {1, 2}, {2, 1}}},
                    RankingCase{"OnlySlotFive", {{5, 1}}, {5, 1, 2, 3, 4, 0, 6}, {{0, 6}, {5, 1}}}),
    [](const testing::TestParamInfo<RankingCase>& info) { return info.param.name; });

// Before any sort the stored places are plain indexes from 0, so slot 0 reads 0 here but 1 once
// points have been saved.
TEST_F(Ranking, FreshInstallHasIndexPlacesAndTheFirstTwoTournamentsOpen) {
    std::array<int, 32> indexes;
    std::iota(indexes.begin(), indexes.end(), 0);
    EXPECT_EQ(GameData::readRankingScores(), indexes);
    EXPECT_EQ(GameData::readWorldRanking(), indexes);
    EXPECT_EQ(GameData::readWorldTourLock(),
              (GameData::RankingData::PerTournament{-1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    for (int t = 0; t < 14; ++t) {
        EXPECT_EQ(GameData::readWorldTourHasPass()[t], -1);
        EXPECT_EQ(GameData::readWorldTourWinChampion()[t], -1);
    }
}

// The tournament opened is the first one still locked, not the one after the index passed:
// tournament 0 opens 2, then 13 opens 3. Repeats and indexes outside 0 to 13 open nothing, so 4
// stays locked.
TEST_F(Ranking, EachPassedTournamentUnlocksTheFirstLockedOneOnce) {
    GameData::saveWorldTourHasPass(0);
    EXPECT_EQ(GameData::readWorldTourLock()[2], -1);
    EXPECT_EQ(GameData::worldTourLock[3], 1);
    GameData::saveWorldTourHasPass(0);  // already passed: nothing more opens
    EXPECT_EQ(GameData::readWorldTourLock()[3], 1);
    GameData::saveWorldTourHasPass(13);  // any index opens the first locked one
    EXPECT_EQ(GameData::readWorldTourLock()[3], -1);
    EXPECT_EQ(GameData::readWorldTourHasPass()[13], 1);
    for (int bad : {-1, 14, 99}) GameData::saveWorldTourHasPass(bad);
    EXPECT_EQ(GameData::readWorldTourLock()[4], 1);
}

// The search for a locked entry finds none and must leave the array as it is.
TEST_F(Ranking, UnlockingWithEverythingOpenChangesNothing) {
    GameData::RankingData::PerTournament open;
    open.fill(-1);
    GameData::SaveWorldTourLock(open);
    GameData::SetUnlockNext();
    EXPECT_EQ(GameData::readWorldTourLock(), open);
}

TEST_F(Ranking, TitlesAreMarkedOnceAndResetTogether) {
    GameData::saveWorldTourWinChampion(3);
    GameData::saveWorldTourWinChampion(3);
    GameData::saveWorldTourWinChampion(14);
    EXPECT_EQ(store().GetInt("WORLD_TOUR_WIN_CHAMPION3", 0), 1);
    // A repeated title must not run on into the next tournament.
    EXPECT_FALSE(store().HasKey("WORLD_TOUR_WIN_CHAMPION4"));
    GameData::resetWorldTourWinChampion();
    EXPECT_EQ(GameData::readWorldTourWinChampion()[3], -1);
}

// The copy is taken while slot 2 leads with 50 points. Clearing the points makes everyone tied,
// which puts slot 2 at place 3, but the copy still says 1.
TEST_F(Ranking, PlacesBeforeTheTournamentAreKept) {
    GameData::saveAICurrentScores(GameData::PerSlot{0, 0, 50});
    GameData::saveScoresRankingBefore();
    GameData::saveAICurrentScores(GameData::PerSlot{});
    GameData::Save();
    Restart();
    EXPECT_EQ(GameData::readScoresRankingBefore()[2], 1);
    EXPECT_EQ(GameData::readRankingScores()[2], 3);
}

// Entries are checked one by one against 0 to 31. 32 and -2 are replaced by their own positions,
// while 9 is a valid slot and stays.
TEST_F(Ranking, AStoredOrderEntryOutsideTheRosterFallsBackToItsPlace) {
    store().SetInt("world_ranking4", 32);
    store().SetInt("world_ranking5", -2);
    store().SetInt("world_ranking6", 9);
    EXPECT_EQ(GameData::readWorldRanking()[4], 4);
    EXPECT_EQ(GameData::worldRanking[5], 5);
    EXPECT_EQ(GameData::worldRanking[6], 9);
}
