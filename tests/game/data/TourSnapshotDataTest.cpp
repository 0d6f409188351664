/*
 * Checks how a tournament match in progress is saved and resumed. The live match is held in static
 * members of GameInning and GameRule; TourScoreRecord copies them, with the format settings and
 * the draw from GameData, into keys that carry the tournament number, and later copies them back.
 * A save state per tournament controls this: -1 on a fresh install, 1 with a match to resume, 0
 * once it has been resumed. Further tests cover key names, bad indexes, damaged values and a
 * process killed while writing.
 */
#include "SavedDataTest.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/TourScoreRecord.h"

using game::GameData;
using game::GameInning;
using game::GameRule;
using game::TourScoreRecord;

namespace {

class TourSnapshot : public test::SavedDataTest {
protected:
    // A match of tournament t in the middle of a tie-break in the third set,
    // the opponent serving, sets starting at 4-4, no tie-breaks in the settings.
    void PlayInto(int t) {
        // The format is part of the snapshot, so these settings have to be in place before the
        // match is saved.
        GameData::saveNumberOfGames(1);
        GameData::saveNumberOfSets(-1);
        GameData::saveIsTieBreak(-1);
        GameInning::AIPlayerWinBigInningNum = 1;
        GameInning::PlayerWinBigInningNum = 1;
        GameInning::AIPlayerWinSmallInningNum = 6;
        GameInning::PlayerWinSmallInningNum = 6;
        GameInning::AI_player_scores = 5;
        GameInning::player_scores = 4;
        // Sets count from 0, so 2 is the third set, the one standing at 6-6 in the two tables
        // below.
        GameInning::currentSetsNumber = 2;
        GameInning::SetsStatistic_AI = {6, 3, 6, 0, 0};
        GameInning::SetsStatistic_player = {4, 6, 6, 0, 0};
        // From here on the player's number differs from the opponent's in each pair, so a value
        // stored under the other side's key makes a test fail.
        GameInning::firstServeSum_player = 40;
        GameInning::firstServeSuccess_player = 31;
        GameInning::firstServeSum_AI = 38;
        GameInning::firstServeSuccess_AI = 22;
        // Both speeds are exact in binary floating point, so storing them does not round them.
        GameInning::serveFastest_player = 201.5f;
        GameInning::serveFastest_AI = 187.25f;
        GameInning::aces_player = 7;
        GameInning::aces_AI = 3;
        GameInning::BreakPointsSum_player = 9;
        GameInning::BreakPointsSuccess_player = 4;
        GameInning::BreakPointsSum_AI = 6;
        GameInning::BreakPointsSuccess_AI = 2;
        GameInning::TotalPointWon_player = 101;
        GameInning::TotalPointWon_AI = 99;
        GameRule::serve_player = GameRule::AI_PLAYER;
        GameRule::isSetDetermineVictory = true;
        // The two round counters differ on purpose: the round that was saved shows which of them a
        // tournament uses.
        GameRule::GSCurrentMatch = 3;
        GameRule::WT1000CurrentMatch = 2;
        // 7 and 32 have no common factor, so the 32 entries are 3, 10, 17 and so on with each
        // roster slot appearing once.
        for (int j = 0; j < 32; ++j) GameData::worldTourSaveAIPLayers[t][j] = (j * 7 + 3) % 32;
    }
};

}  // namespace

// The restart wipes all the statics that PlayInto filled, so every value found afterwards was read
// from the file.
TEST_F(TourSnapshot, AMatchLeftInPlayResumesFieldByFieldAfterARestart) {
    const int t = 12;  // a 1000-series event: the round is WT1000CurrentMatch
    PlayInto(t);
    TourScoreRecord::saveWorldTourMatchSnapshot(t);  // flushes by itself
    Restart();

    EXPECT_EQ(GameData::readWorldTourSaveState(t), 1);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(t), 2);
    // The opponent comes from entry 16 of the draw: 16 * 7 + 3 is 115, which leaves slot 19.
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(t), (16 * 7 + 3) % 32);
    // Returns nothing to compare; it fills the row of tournament t in the static table checked
    // next.
    GameData::readWorldTourSaveAIPlayers(t);
    for (int j = 0; j < 32; ++j) EXPECT_EQ(GameData::worldTourSaveAIPLayers[t][j], (j * 7 + 3) % 32);

    ASSERT_TRUE(TourScoreRecord::restoreWorldTourMatchSnapshot(t));
    EXPECT_EQ(GameInning::AIPlayerWinBigInningNum, 1);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 1);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 6);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 6);
    EXPECT_EQ(GameInning::AI_player_scores, 5);
    EXPECT_EQ(GameInning::player_scores, 4);
    EXPECT_EQ(GameRule::serve_player, GameRule::AI_PLAYER);
    // PlayInto does not set this one. Restoring sets it from the saved server along with
    // serve_player.
    EXPECT_EQ(GameRule::firstServePlayer, GameRule::AI_PLAYER);
    EXPECT_EQ(GameInning::currentSetsNumber, 2);
    EXPECT_EQ(GameInning::SetsStatistic_AI, (std::array<int, 5>{6, 3, 6, 0, 0}));
    EXPECT_EQ(GameInning::SetsStatistic_player, (std::array<int, 5>{4, 6, 6, 0, 0}));
    EXPECT_EQ(GameInning::firstServeSum_player, 40);
    EXPECT_EQ(GameInning::firstServeSuccess_player, 31);
    EXPECT_EQ(GameInning::firstServeSum_AI, 38);
    EXPECT_EQ(GameInning::firstServeSuccess_AI, 22);
    EXPECT_FLOAT_EQ(GameInning::serveFastest_player, 201.5f);
    EXPECT_FLOAT_EQ(GameInning::serveFastest_AI, 187.25f);
    EXPECT_EQ(GameInning::aces_player, 7);
    EXPECT_EQ(GameInning::aces_AI, 3);
    EXPECT_EQ(GameInning::BreakPointsSum_player, 9);
    EXPECT_EQ(GameInning::BreakPointsSuccess_player, 4);
    EXPECT_EQ(GameInning::BreakPointsSum_AI, 6);
    EXPECT_EQ(GameInning::BreakPointsSuccess_AI, 2);
    EXPECT_EQ(GameInning::TotalPointWon_player, 101);
    EXPECT_EQ(GameInning::TotalPointWon_AI, 99);
    EXPECT_TRUE(GameRule::isSetDetermineVictory);
    EXPECT_EQ(GameData::readWorldTourSaveState(t), 0);  // resumed once only, still entered
    // State 0 is not enough to resume, so a second attempt is refused even though the saved values
    // are still in the store.
    EXPECT_FALSE(TourScoreRecord::restoreWorldTourMatchSnapshot(t));

    // The draw screen puts the format of the saved match back into the settings.
    GameData::saveNumberOfGames(-1);
    GameData::saveNumberOfSets(1);
    GameData::saveIsTieBreak(1);
    // The three settings have just been set to the opposite of the saved format, so each must be
    // rewritten from the keys of tournament 12. This works although the match itself has already
    // been resumed.
    GameData::resetWorldTourSaveGameOption(t);
    EXPECT_TRUE(GameData::readNumberOfGames());
    EXPECT_FALSE(GameData::readNumberOfSets());
    EXPECT_FALSE(GameData::readIsTieBreak());
}

// The misspelt names are what saved files contain, so correcting one would make its old value
// unreadable. Tournaments 1 and 12 are used because set keys join tournament and set number
// without a separator: tournament 1 gives NAME10 to NAME14 and tournament 12 gives NAME120 to
// NAME124. One has two digits and the other three, so they cannot meet. Draw entries have a plus
// sign in between.
TEST_F(TourSnapshot, KeysKeepTheirHistoricSpellings) {
    PlayInto(1);
    TourScoreRecord::saveWorldTourMatchSnapshot(1);
    PlayInto(12);
    TourScoreRecord::saveWorldTourMatchSnapshot(12);
    for (const char* key :
         {"world_Tour_Save_State1", "WORLD_TOUR_SAVE_MATCH_NUMBER_NAME1", "WORLD_TOUR_SAVE_AI_NUMBER_NAME1",
          "WORLD_TOUR_SAVE_AI_PALYERS_NAME1+0", "WORLD_TOUR_SAVE_AI_PALYERS_NAME12+17",
          "WORLD_TOUR_SAVE_AI_PALYERS_NAME12+31", "WOLRD_TOUR_SAVE_BIG_AI_NAME1", "WORLD_TOUR_SAVE_BIG_PLAYER_NAME1",
          "WORLD_TOUR_SAVE_SMALL_AI_NAME1", "WORLD_TOUR_SAVE_SMALL_PLAYER_NAME1", "WORLD_TOUR_SAVE_SCORES_AI_NAME1",
          "WORLD_TOUR_SAVE_SCORES_PALYER_NAME1", "WORLD_TOUR_SAVE_SERVER_NAME1", "WORLD_TOUR_SAVE_IS_TIE_BREAK1",
          "WORLD_TOUR_SAVE_IS_4VS4_NAME1", "WORLD_TOUR_SAVE_IS_3SETS_NAME1", "WORLD_TOUR_SAVE_SETS_NAME1",
          "WORLD_TOUR_SAVE_AI_SETS_NAME12", "WORLD_TOUR_SAVE_AI_SETS_NAME124", "WORLD_TOUR_SAVE_PLAYER_SETS_NAME120",
          "WORLD_TOUR_SAVE_isSetDetermineVictory_NAME1", "WORLD_TOUR_SAVE_firstServeSum_player_NAME1",
          "WORLD_TOUR_SAVE_serveFastest_AI_NAME12", "WORLD_TOUR_SAVE_aces_AI_NAME1",
          "WORLD_TOUR_SAVE_winners_player_NAME1", "WORLD_TOUR_SAVE_BreakPointsSuccess_AI_NAME12",
          "WORLD_TOUR_SAVE_TotalPointWon_AI_NAME1"})
        EXPECT_TRUE(store().HasKey(key)) << key;
    // Set 2 of tournament 1 and set 0 of tournament 12 are different keys.
    EXPECT_EQ(store().GetInt("WORLD_TOUR_SAVE_AI_SETS_NAME12", -1), 6);
    EXPECT_EQ(store().GetInt("WORLD_TOUR_SAVE_AI_SETS_NAME120", -1), 6);
    // The server is stored as -1 for the opponent and 1 for the player.
    EXPECT_EQ(store().GetInt("WORLD_TOUR_SAVE_SERVER_NAME1", 0), -1);
    EXPECT_EQ(store().GetInt("WORLD_TOUR_SAVE_IS_TIE_BREAK1", 0), -1);
    EXPECT_EQ(store().GetInt("WORLD_TOUR_SAVE_IS_4VS4_NAME1", 0), 1);
    EXPECT_EQ(store().GetInt("WORLD_TOUR_SAVE_isSetDetermineVictory_NAME1", 0), 1);
    EXPECT_FLOAT_EQ(store().GetFloat("WORLD_TOUR_SAVE_serveFastest_AI_NAME12", 0), 187.25f);
}

// Tournament 6 takes its round from GSCurrentMatch, 3, where tournament 12 takes the 2 of
// WT1000CurrentMatch.
TEST_F(TourSnapshot, AGrandSlamStoresItsOwnRoundAndThePlayerServing) {
    PlayInto(6);
    // Must follow PlayInto, which makes the opponent serve.
    GameRule::serve_player = GameRule::PLAYER;
    TourScoreRecord::saveWorldTourMatchSnapshot(6);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(6), 3);
    EXPECT_EQ(GameData::readWorldTourSaveAIPlayerServer(6), 1);
    // Turned round again before restoring, so that finding the player serving proves the value was
    // loaded and not simply left over.
    GameRule::serve_player = GameRule::AI_PLAYER;
    ASSERT_TRUE(TourScoreRecord::restoreWorldTourMatchSnapshot(6));
    EXPECT_EQ(GameRule::serve_player, GameRule::PLAYER);
}

// Outside 0 to 13 the readers return fixed values, -1 for the state and 0 for the others, and the
// calls that save or load must return without touching the tables.
TEST_F(TourSnapshot, FreshInstallAndTournamentsOutsideTheTable) {
    for (int t = 0; t < 14; ++t) EXPECT_EQ(GameData::readWorldTourSaveState(t), -1);
    for (int t : {-1, 14, 1000}) {
        EXPECT_EQ(GameData::readWorldTourSaveState(t), -1);
        EXPECT_EQ(GameData::readWorldTourSaveBigInningAI(t), 0);
        EXPECT_EQ(GameData::readWorldTourSaveAIPlayerServer(t), 0);
        GameData::saveWorldTourSaveState(t, 1);
        TourScoreRecord::saveWorldTourMatchSnapshot(t);
        GameData::readWorldTourSaveAIPlayers(t);
        TourScoreRecord::resetWorldTourSaveStatists(t);
        // Nothing can be resumed, even though state 1 was requested for the same number a few
        // lines up.
        EXPECT_FALSE(TourScoreRecord::restoreWorldTourMatchSnapshot(t));
    }
}

// The reader falls back to its mirror and not to a constant. Saving 2 sets both the store and the
// mirror, so the 2 is still returned after the key is deleted; the restart clears the mirror, and
// the answer is 0 again.
TEST_F(TourSnapshot, AnUnwrittenValueReadsAsTheOneSavedEarlierInThisProcess) {
    EXPECT_EQ(GameData::readWorldTourSaveBigInningAI(3), 0);
    GameData::saveWorldTourSaveBigInningAI(3, 2);
    store().DeleteKey("WOLRD_TOUR_SAVE_BIG_AI_NAME3");
    EXPECT_EQ(GameData::readWorldTourSaveBigInningAI(3), 2);
    Restart();
    EXPECT_EQ(GameData::readWorldTourSaveBigInningAI(3), 0);
}

TEST_F(TourSnapshot, CareerResetClearsEverySaveState) {
    // Alternates 0 and 1, so both resumed and resumable tournaments have to go back to -1.
    for (int t = 0; t < 14; ++t) GameData::saveWorldTourSaveState(t, t % 2);
    GameData::resetWorldTourSaveState();
    for (int t = 0; t < 14; ++t) EXPECT_EQ(GameData::readWorldTourSaveState(t), -1);
}

// One value to spoil in an otherwise good snapshot: the key to overwrite and the number to put
// there. name becomes part of the test name.
struct DamagedValue {
    const char* name;
    const char* key;
    int stored;
};
void PrintTo(const DamagedValue& c, std::ostream* os) { *os << c.name; }

// Adds a parameter to the snapshot fixture and keeps its PlayInto.
class DamagedSnapshot : public TourSnapshot, public testing::WithParamInterface<DamagedValue> {};

// Values that index the score board, the set tables or the roster never come
// back out of range.
TEST_P(DamagedSnapshot, AnIndexOutOfRangeReadsAsTheDefault) {
    PlayInto(4);
    TourScoreRecord::saveWorldTourMatchSnapshot(4);
    // Clears the mirrors, so a rejected value falls back to an initial value and not to the good
    // one saved a moment ago.
    Restart();
    store().SetInt(GetParam().key, GetParam().stored);
    ASSERT_TRUE(TourScoreRecord::restoreWorldTourMatchSnapshot(4));
    EXPECT_GE(GameInning::currentSetsNumber, 0);
    // The set number indexes the five entries of the set tables, so 4 is the highest allowed.
    EXPECT_LT(GameInning::currentSetsNumber, 5);
    EXPECT_GE(GameInning::AI_player_scores, 0);
    EXPECT_LE(GameInning::AI_player_scores, 8);
    EXPECT_GE(GameInning::player_scores, 0);
    EXPECT_LE(GameInning::player_scores, 8);
    const int opponent = GameData::readWorldTourSaveAINumber(4);
    EXPECT_TRUE(opponent >= 0 && opponent < 32) << opponent;
    const int round = GameData::readWorldTourSaveCurrentMatchNumber(4);
    // -1 is accepted as a round as well as 0 to 5.
    EXPECT_TRUE(round >= -1 && round <= 5) << round;
    GameData::readWorldTourSaveAIPlayers(4);
    for (int entry : GameData::worldTourSaveAIPLayers[4]) EXPECT_TRUE(entry >= 0 && entry < 32) << entry;
}

// Several rows use the first number past the limit: set 5 of 0 to 4, points 9 of 0 to 8, opponent
// 32 of 0 to 31.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedSnapshot,
    testing::Values(DamagedValue{"SetNumber", "WORLD_TOUR_SAVE_SETS_NAME4", 5},
                    DamagedValue{"NegativeSetNumber", "WORLD_TOUR_SAVE_SETS_NAME4", -1},
                    DamagedValue{"OpponentPoints", "WORLD_TOUR_SAVE_SCORES_AI_NAME4", 9},
                    DamagedValue{"PlayerPoints", "WORLD_TOUR_SAVE_SCORES_PALYER_NAME4", -3},
                    DamagedValue{"Opponent", "WORLD_TOUR_SAVE_AI_NUMBER_NAME4", 32},
                    DamagedValue{"Round", "WORLD_TOUR_SAVE_MATCH_NUMBER_NAME4", 77},
                    DamagedValue{"DrawEntry", "WORLD_TOUR_SAVE_AI_PALYERS_NAME4+20", 64}),
    [](const testing::TestParamInfo<DamagedValue>& info) { return info.param.name; });

// The fallback for a bad set number is the mirror filled by the earlier save. 40 is rejected and
// the 3 comes back; the live number is set to 0 in between, so the 3 cannot be a leftover. Despite
// its name, resetWorldTourSaveStatists loads the saved statistics into the live match.
TEST_F(TourSnapshot, AStoredSetNumberOutOfRangeKeepsTheOneSavedInThisProcess) {
    GameInning::currentSetsNumber = 3;
    TourScoreRecord::saveWorldTourSaveStatists(2);
    store().SetInt("WORLD_TOUR_SAVE_SETS_NAME2", 40);
    GameInning::currentSetsNumber = 0;
    TourScoreRecord::resetWorldTourSaveStatists(2);
    EXPECT_EQ(GameInning::currentSetsNumber, 3);
}

namespace {

// Snapshot number g of a match in tournament 3: every field is derived from g.
void SaveSnapshotNumber(int g) {
    const int t = 3;
    // The remainders keep each value inside the range its reader accepts. With g as the points
    // directly, a value above 8 would be replaced on reading and the check would fail on a whole
    // snapshot.
    GameInning::player_scores = g % 5;
    GameInning::AI_player_scores = (g + 1) % 5;
    GameInning::PlayerWinSmallInningNum = g % 7;
    GameInning::AIPlayerWinSmallInningNum = (g + 3) % 7;
    GameInning::aces_player = g % 50;
    // Stored without a remainder, so it serves as the snapshot's serial number, from which the
    // check works out the other fields.
    GameInning::TotalPointWon_player = g;
    GameInning::TotalPointWon_AI = g + 1;
    // The roster shifted by g places: entry 0 is slot g % 32, and the draw changes with every
    // snapshot.
    for (int j = 0; j < 32; ++j) GameData::worldTourSaveAIPLayers[t][j] = (j + g) % 32;
    TourScoreRecord::saveWorldTourMatchSnapshot(t);
}

}  // namespace

// A kill while a snapshot is being written leaves one whole snapshot, never a mix of two.
class SnapshotKilled : public testing::TestWithParam<int> {};

// The kill comes after snapshot 0 has reached the disk, so there is a match to resume whatever the
// delay. The check reads g from the restored points and recomputes the rest: for g = 12 the scores
// must be 2 and 3, the games 5 and 1, and the draw must start at slot 12. Fields from two
// different snapshots would not agree on one g.
TEST_P(SnapshotKilled, LeavesOneWholeSnapshot) {
    test::KillWhileSaving(GetParam(), SaveSnapshotNumber, [] {
        const int t = 3;
        GameData::readWorldTourSaveAIPlayers(t);
        ASSERT_TRUE(TourScoreRecord::restoreWorldTourMatchSnapshot(t));
        const int g = GameInning::TotalPointWon_player;
        EXPECT_EQ(GameInning::TotalPointWon_AI, g + 1);
        EXPECT_EQ(GameInning::player_scores, g % 5);
        EXPECT_EQ(GameInning::AI_player_scores, (g + 1) % 5);
        EXPECT_EQ(GameInning::PlayerWinSmallInningNum, g % 7);
        EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, (g + 3) % 7);
        EXPECT_EQ(GameInning::aces_player, g % 50);
        for (int j = 0; j < 32; ++j) EXPECT_EQ(GameData::worldTourSaveAIPLayers[t][j], (j + g) % 32) << j;
    });
}

// Delays in milliseconds after the first snapshot is on disk, spread out so that the kill lands at
// different points of the writing.
INSTANTIATE_TEST_SUITE_P(Delays, SnapshotKilled, testing::Values(1, 5, 12, 30, 70));
