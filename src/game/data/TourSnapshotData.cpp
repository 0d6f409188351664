/*
 * Keeps a resumable snapshot for each tournament in two places: static mirror arrays indexed by t,
 * and SavedValues under one key per value and tournament. Saves check t, set the mirror and write
 * the stored value; reads mostly return the stored value with the mirror entry as fallback,
 * leaving the mirror unchanged. The save state, server, draw and tie-break flag differ in their
 * fallback or in updating the mirror. Plain values find their key through the Value enum,
 * statistics through the address of their mirror array. Nothing here flushes, so a caller must do
 * that for a snapshot to reach the file.
 */
#include "game/data/TourSnapshotData.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/StaticReset.h"
#include "game/data/KeyList.h"
#include "game/data/CatalogueCounts.h"
#include "game/data/SavedValues.h"
#include "game/data/SettingsData.h"

namespace game {
namespace {

using T = TourSnapshotData;
using PerTournament = T::PerTournament;

// The per-tournament values, with their key base names spelt as the saved
// data has always spelt them.
enum Value : int {
    // Each enumerator is an index into kBaseNames, so the two must stay in the same order:
    // kAINumber is 2 and picks the third name. Inserting a value in one alone shifts the later
    // keys onto the wrong data.
    kState, kMatchNumber, kAINumber, kBigAI, kBigPlayer, kSmallAI, kSmallPlayer, kScoresAI, kScoresPlayer,
    kServer, kIsTieBreak, kIs4vs4, kIs3Sets, kSetsNumber, kSetDetermine, kValueCount
};
// Correcting a spelling would cut the value off from existing saves. The array size is fixed by
// kValueCount, so a name left out at the end would still compile and give an empty base name.
constexpr std::array<std::string_view, kValueCount> kBaseNames = {
    "world_Tour_Save_State",
    "WORLD_TOUR_SAVE_MATCH_NUMBER_NAME",
    "WORLD_TOUR_SAVE_AI_NUMBER_NAME",
    "WOLRD_TOUR_SAVE_BIG_AI_NAME",
    "WORLD_TOUR_SAVE_BIG_PLAYER_NAME",
    "WORLD_TOUR_SAVE_SMALL_AI_NAME",
    "WORLD_TOUR_SAVE_SMALL_PLAYER_NAME",
    "WORLD_TOUR_SAVE_SCORES_AI_NAME",
    "WORLD_TOUR_SAVE_SCORES_PALYER_NAME",
    "WORLD_TOUR_SAVE_SERVER_NAME",
    "WORLD_TOUR_SAVE_IS_TIE_BREAK",
    "WORLD_TOUR_SAVE_IS_4VS4_NAME",
    "WORLD_TOUR_SAVE_IS_3SETS_NAME",
    "WORLD_TOUR_SAVE_SETS_NAME",
    "WORLD_TOUR_SAVE_isSetDetermineVictory_NAME",
};

// The lists are built on the first call, one per base name, and then kept unchanged, so the
// returned reference stays usable. Neither index is checked here: callers must have passed t
// through Valid first.
const std::string& Key(Value value, int t) {
    static const std::vector<KeyList> lists = [] {
        std::vector<KeyList> made;
        for (std::string_view base : kBaseNames) made.emplace_back(base, T::kTournaments);
        return made;
    }();
    return lists[value][t];
}

// Two-index keys, tournament first and draw entry second, covering 14 * 32 = 448 pairs. Like the
// other lists they are built once, on first use.
const KeyList& DrawKeys() {
    static const KeyList keys("WORLD_TOUR_SAVE_AI_PALYERS_NAME", T::kTournaments, T::kDrawEntries, "+");
    return keys;
}
// The two sides' set games have separate key lists of the same shape, 14 tournaments by 5 sets.
const KeyList& AISetKeys() {
    static const KeyList keys("WORLD_TOUR_SAVE_AI_SETS_NAME", T::kTournaments, T::kSets, "");
    return keys;
}
const KeyList& PlayerSetKeys() {
    static const KeyList keys("WORLD_TOUR_SAVE_PLAYER_SETS_NAME", T::kTournaments, T::kSets, "");
    return keys;
}

// The sixteen match statistics: the name in their keys and the mirror of each.
template <class V>
struct Statistic {
    // Becomes the middle of the key's base name, so it is saved data as much as the names above
    // and must not follow a rename of the mirror.
    std::string_view name;
    // Points at the static array itself; its address is what identifies the statistic in
    // StatisticKey.
    std::array<V, T::kTournaments>* mirror;
};
// The order is free as far as the saves go, since keys are built from the names and not from
// positions.
const std::array<Statistic<int>, 14> kIntStatistics = {{
    {"firstServeSum_player", &T::firstServeSum_player},
    {"firstServeSuccess_player", &T::firstServeSuccess_player},
    {"firstServeSum_AI", &T::firstServeSum_AI},
    {"firstServeSuccess_AI", &T::firstServeSuccess_AI},
    {"aces_player", &T::aces_player},
    {"aces_AI", &T::aces_AI},
    {"winners_player", &T::winners_player},
    {"winners_AI", &T::winners_AI},
    {"BreakPointsSum_player", &T::BreakPointsSum_player},
    {"BreakPointsSuccess_player", &T::BreakPointsSuccess_player},
    {"BreakPointsSum_AI", &T::BreakPointsSum_AI},
    {"BreakPointsSuccess_AI", &T::BreakPointsSuccess_AI},
    {"TotalPointWon_player", &T::TotalPointWon_player},
    {"TotalPointWon_AI", &T::TotalPointWon_AI},
}};
// Kept apart from the integer table because the serve speeds are floats and go through ReadFloat
// and WriteFloat.
const std::array<Statistic<float>, 2> kFloatStatistics = {{
    {"serveFastest_player", &T::serveFastest_player},
    {"serveFastest_AI", &T::serveFastest_AI},
}};

// Each combination of N and V has its own static list, filled from the table passed on the first
// call. That works because the two tables differ in type and size; a second table with the same N
// and V would be given the first one's keys.
template <size_t N, class V>
const std::vector<KeyList>& StatisticKeys(const std::array<Statistic<V>, N>& statistics) {
    static const std::vector<KeyList> lists = [&] {
        std::vector<KeyList> made;
        for (const auto& s : statistics)
            made.emplace_back("WORLD_TOUR_SAVE_" + std::string(s.name) + "_NAME", T::kTournaments);
        return made;
    }();
    return lists;
}

// The guard that must come before a mirror is indexed or a key looked up, as neither step checks t
// here.
bool Valid(int t) { return T::IsTournament(t); }
// No is stored as -1, which keeps it distinct from the 0 that the mirrors are reset to.
int Flag(bool yes) { return yes ? 1 : -1; }

// An invalid t changes neither the mirror nor the store. The value is not range-checked, so checks
// on indexes happen in ReadInRange.
void Save(Value value, PerTournament& mirror, int t, int stored) {
    if (!Valid(t)) return;
    mirror[t] = stored;
    SavedValues::WriteInt(Key(value, t), stored);
}

// The stored value, by default the entry in memory; the mirror stays as it is.
int Read(Value value, const PerTournament& mirror, int t) {
    return Valid(t) ? SavedValues::ReadInt(Key(value, t), mirror[t]) : 0;
}

// Both bounds are inclusive. A rejected value gives the mirror entry, so that entry should itself
// be in range; the reset value 0 lies within each range used below.
int ReadInRange(Value value, const PerTournament& mirror, int t, int min, int max) {
    return Valid(t) ? SavedValues::ReadInRange(Key(value, t), mirror[t], min, max) : 0;
}

// The round counters run from -1 (a Grand Slam not started) to 5 (won).
constexpr int kRoundMin = -1, kRoundMax = 5;
constexpr int kPointMax = 8;  // a tie-break counts up to 8 before folding back
constexpr int kRosterLast = CatalogueCounts::kRoster - 1;

// The key of statistic `mirror` for tournament t, or null for a list that is
// no statistic's.
template <size_t N, class V>
const std::string* StatisticKey(const std::array<Statistic<V>, N>& statistics,
                                const std::array<V, T::kTournaments>& mirror, int t) {
    // Gives an invalid t the same null as an unknown list, so one null test in the callers also
    // protects their mirror[t].
    if (!Valid(t)) return nullptr;
    // Compares addresses, not contents, so a copy of a list matches nothing. Passing aces_player
    // stops at i = 4, and entry 4 of StatisticKeys, built in the same order, holds the keys for
    // "WORLD_TOUR_SAVE_aces_player_NAME".
    for (size_t i = 0; i < N; ++i)
        if (statistics[i].mirror == &mirror) return &StatisticKeys(statistics)[i][t];
    return nullptr;
}

// V is deduced from the table, the mirror and the value alike, so an int statistic can't be saved
// with a float by mistake; the branch on V is settled at compile time.
template <size_t N, class V>
void SaveStatistic(const std::array<Statistic<V>, N>& statistics, std::array<V, T::kTournaments>& mirror, int t,
                   V value) {
    const std::string* key = StatisticKey(statistics, mirror, t);
    if (!key) return;
    mirror[t] = value;
    if constexpr (std::is_same_v<V, float>) SavedValues::WriteFloat(*key, value);
    else SavedValues::WriteInt(*key, value);
}

// The stored value, by default the entry in memory; 0 for no statistic.
template <size_t N, class V>
V ReadStatistic(const std::array<Statistic<V>, N>& statistics, const std::array<V, T::kTournaments>& mirror, int t) {
    const std::string* key = StatisticKey(statistics, mirror, t);
    if (!key) return V{};
    if constexpr (std::is_same_v<V, float>) return SavedValues::ReadFloat(*key, mirror[t]);
    else return SavedValues::ReadInt(*key, mirror[t]);
}

}  // namespace

// The definitions carry no initialisers: static storage is zeroed before any code runs, and the
// reset called through kRegistered below then sets the real starting values.
PerTournament T::worldTourSaveState, T::worldTourSaveCurrentMatchNumber, T::worldTourSaveCurrentAInumber;
T::Draws T::worldTourSaveAIPLayers;
PerTournament T::worldTourSaveBigInning_AI, T::worldTourSaveBigInning_Player;
PerTournament T::worldTourSaveSmallInning_AI, T::worldTourSaveSmallInning_Player;
PerTournament T::worldTourSaveScore_AI, T::worldTourSaveScore_Player;
PerTournament T::worldTourSaveAIPlayerServer;
PerTournament T::worldTourSaveIsTieBreak, T::worldTourSaveIs4vs4, T::worldTourSaveIs3Sets;
PerTournament T::worldTourSaveCurrentSetsNumber;
T::SetGames T::worldTourSaveCurrentAISetsNumber, T::worldTourSaveCurrentPlayerSetsNumber;
PerTournament T::isSetDetermineVictory;
PerTournament T::firstServeSum_player, T::firstServeSuccess_player, T::firstServeSum_AI, T::firstServeSuccess_AI;
T::PerTournamentFloat T::serveFastest_player, T::serveFastest_AI;
PerTournament T::aces_player, T::aces_AI, T::winners_player, T::winners_AI;
PerTournament T::BreakPointsSum_player, T::BreakPointsSuccess_player, T::BreakPointsSum_AI, T::BreakPointsSuccess_AI;
PerTournament T::TotalPointWon_player, T::TotalPointWon_AI;

// The initial values now, and again before each test.
static const bool kRegistered = (T::ResetStatics(), eng::RegisterStaticReset(&T::ResetStatics));

// Resets memory only; stored values stay and are still returned by later reads. It also runs
// during static initialisation, so it relies on the statistic tables being defined earlier in this
// same file.
void T::ResetStatics() {
    // The state can't start at 0 like the rest, because 0 means a tournament already entered.
    worldTourSaveState.fill(-1);
    for (PerTournament* list :
         {&worldTourSaveCurrentMatchNumber, &worldTourSaveCurrentAInumber, &worldTourSaveBigInning_AI,
          &worldTourSaveBigInning_Player, &worldTourSaveSmallInning_AI, &worldTourSaveSmallInning_Player,
          &worldTourSaveScore_AI, &worldTourSaveScore_Player, &worldTourSaveAIPlayerServer, &worldTourSaveIsTieBreak,
          &worldTourSaveIs4vs4, &worldTourSaveIs3Sets, &worldTourSaveCurrentSetsNumber, &isSetDetermineVictory})
        list->fill(0);
    // Goes through the tables, so a statistic added there is reset without a change here.
    for (const auto& s : kIntStatistics) s.mirror->fill(0);
    for (const auto& s : kFloatStatistics) s.mirror->fill(0.f);
    worldTourSaveAIPLayers = {};
    worldTourSaveCurrentAISetsNumber = worldTourSaveCurrentPlayerSetsNumber = {};
}

void T::saveWorldTourSaveState(int t, int value) { Save(kState, worldTourSaveState, t, value); }

// Falls back to a fixed -1 rather than the mirror, so a tournament with nothing stored reads as
// not entered whatever memory holds.
int T::readWorldTourSaveState(int t) { return Valid(t) ? SavedValues::ReadInt(Key(kState, t), -1) : -1; }

// Marks the tournaments as having nothing saved but leaves their draws, scores and statistics in
// place, in memory and in the store.
void T::resetWorldTourSaveState() {
    for (int t = 0; t < kTournaments; ++t) saveWorldTourSaveState(t, -1);
}

void T::saveWorldTourSaveCurrentMatchNumber(int t, int value) {
    Save(kMatchNumber, worldTourSaveCurrentMatchNumber, t, value);
}
// Accepts -1 to 5. A stored 6 is logged and the mirror entry is returned in its place.
int T::readWorldTourSaveCurrentMatchNumber(int t) {
    return ReadInRange(kMatchNumber, worldTourSaveCurrentMatchNumber, t, kRoundMin, kRoundMax);
}
void T::saveWorldTourSaveAINumber(int t, int value) { Save(kAINumber, worldTourSaveCurrentAInumber, t, value); }
int T::readWorldTourSaveAINumber(int t) {
    return ReadInRange(kAINumber, worldTourSaveCurrentAInumber, t, 0, kRosterLast);
}
void T::saveWorldTourSaveBigInningAI(int t, int value) { Save(kBigAI, worldTourSaveBigInning_AI, t, value); }
// The inning counters of both sides are read without a range check, unlike the round, opponent and
// points, so callers get whatever number was stored.
int T::readWorldTourSaveBigInningAI(int t) { return Read(kBigAI, worldTourSaveBigInning_AI, t); }
void T::saveWorldTourSaveBigInningPlayer(int t, int value) {
    Save(kBigPlayer, worldTourSaveBigInning_Player, t, value);
}
int T::readWorldTourSaveBigInningPlayer(int t) { return Read(kBigPlayer, worldTourSaveBigInning_Player, t); }
void T::saveWorldTourSaveSmallInningAI(int t, int value) { Save(kSmallAI, worldTourSaveSmallInning_AI, t, value); }
int T::readWorldTourSaveSmallInningAI(int t) { return Read(kSmallAI, worldTourSaveSmallInning_AI, t); }
void T::saveWorldTourSaveSmallInningPlayer(int t, int value) {
    Save(kSmallPlayer, worldTourSaveSmallInning_Player, t, value);
}
int T::readWorldTourSaveSmallInningPlayer(int t) { return Read(kSmallPlayer, worldTourSaveSmallInning_Player, t); }
void T::saveWorldTourSaveScoresAI(int t, int value) { Save(kScoresAI, worldTourSaveScore_AI, t, value); }
// Accepts 0 to 8, a range wide enough for tie-break points as well as those of an ordinary game.
int T::readWorldTourSaveScoresAI(int t) { return ReadInRange(kScoresAI, worldTourSaveScore_AI, t, 0, kPointMax); }
void T::saveWorldTourSaveScoresPlayer(int t, int value) {
    Save(kScoresPlayer, worldTourSaveScore_Player, t, value);
}
int T::readWorldTourSaveScoresPlayer(int t) {
    return ReadInRange(kScoresPlayer, worldTourSaveScore_Player, t, 0, kPointMax);
}
void T::saveWorldTourSaveAIPlayerServer(int t, int value) { Save(kServer, worldTourSaveAIPlayerServer, t, value); }
int T::readWorldTourSaveAIPlayerServer(int t) {
    if (!Valid(t)) return 0;
    // Here the mirror is overwritten, even when nothing is stored: it then becomes 0, which is
    // neither the player (1) nor the opponent (-1).
    worldTourSaveAIPlayerServer[t] = SavedValues::ReadInt(Key(kServer, t), 0);
    return worldTourSaveAIPlayerServer[t];
}

// Takes its values from the mirror row, so the caller must fill worldTourSaveAIPLayers[t] before
// calling.
void T::saveWorldTourSaveAIPlayers(int t) {
    if (!Valid(t)) return;
    for (int j = 0; j < kDrawEntries; ++j) SavedValues::WriteInt(DrawKeys().at(t, j), worldTourSaveAIPLayers[t][j]);
}

void T::readWorldTourSaveAIPlayers(int t) {
    if (!Valid(t)) return;
    for (int j = 0; j < kDrawEntries; ++j) {
        int& entry = worldTourSaveAIPLayers[t][j];
        // entry is both fallback and destination, so a missing or out-of-range value leaves it as
        // it was while the other entries still load. A damaged entry therefore doesn't void the
        // whole draw.
        entry = SavedValues::ReadInRange(DrawKeys().at(t, j), entry, 0, kRosterLast);
    }
}

// Copies the current settings into the tournament, so the match can resume in its own format after
// the player changes them. The settings reads also refresh the SettingsData mirrors, and Flag
// turns their bools back into 1 or -1.
void T::saveWorldTourSaveGameOption(int t) {
    if (!Valid(t)) return;
    Save(kIsTieBreak, worldTourSaveIsTieBreak, t, Flag(SettingsData::readIsTieBreak()));
    Save(kIs4vs4, worldTourSaveIs4vs4, t, Flag(SettingsData::readNumberOfGames()));
    Save(kIs3Sets, worldTourSaveIs3Sets, t, Flag(SettingsData::readNumberOfSets()));
}

// Overwrites the player's current settings with the tournament's format. If none was ever saved,
// the mirror's 0 is passed on, which SettingsData then reads as no.
void T::resetWorldTourSaveGameOption(int t) {
    if (!Valid(t)) return;
    SettingsData::saveNumberOfGames(Read(kIs4vs4, worldTourSaveIs4vs4, t));
    SettingsData::saveNumberOfSets(Read(kIs3Sets, worldTourSaveIs3Sets, t));
    SettingsData::saveIsTieBreak(Read(kIsTieBreak, worldTourSaveIsTieBreak, t));
}

void T::saveWorldTourSaveSetsNumber(int t, int value) { Save(kSetsNumber, worldTourSaveCurrentSetsNumber, t, value); }

// The top is kSets - 1 because this is a set index: 4 is the fifth set, and a stored 5 is refused.
int T::readWorldTourSaveSetsNumber(int t) {
    return ReadInRange(kSetsNumber, worldTourSaveCurrentSetsNumber, t, 0, kSets - 1);
}

// The opponent's games come before the player's; both are ints, so swapped arguments would compile
// unnoticed. Both indexes are checked up front, so either both sides are saved or neither is.
void T::saveWorldTourSaveSetGames(int t, int s, int aiGames, int playerGames) {
    if (!Valid(t) || s < 0 || s >= kSets) return;
    worldTourSaveCurrentAISetsNumber[t][s] = aiGames;
    SavedValues::WriteInt(AISetKeys().at(t, s), aiGames);
    worldTourSaveCurrentPlayerSetsNumber[t][s] = playerGames;
    SavedValues::WriteInt(PlayerSetKeys().at(t, s), playerGames);
}

// The guard covers the fallback too: worldTourSaveCurrentAISetsNumber[t][s] is evaluated before
// the call, whether or not a value is stored.
int T::readWorldTourSaveAISetGames(int t, int s) {
    if (!Valid(t) || s < 0 || s >= kSets) return 0;
    return SavedValues::ReadInt(AISetKeys().at(t, s), worldTourSaveCurrentAISetsNumber[t][s]);
}

int T::readWorldTourSavePlayerSetGames(int t, int s) {
    if (!Valid(t) || s < 0 || s >= kSets) return 0;
    return SavedValues::ReadInt(PlayerSetKeys().at(t, s), worldTourSaveCurrentPlayerSetsNumber[t][s]);
}

void T::saveWorldTourSaveTieBreakRunning(int t, bool running) {
    Save(kSetDetermine, isSetDetermineVictory, t, Flag(running));
}

// Updates the mirror, unlike most reads here. Only exactly 1 counts as running, so both a stored
// -1 and the reset value 0 give false.
bool T::readWorldTourSaveTieBreakRunning(int t) {
    if (!Valid(t)) return false;
    isSetDetermineVictory[t] = Read(kSetDetermine, isSetDetermineVictory, t);
    return isSetDetermineVictory[t] == 1;
}

// The overload is picked by the mirror's type, so passing serveFastest_player leads to the float
// table. Passing a non-statistic list such as worldTourSaveScore_AI compiles but saves nothing.
void T::saveWorldTourStatistic(int t, PerTournament& mirror, int value) {
    SaveStatistic(kIntStatistics, mirror, t, value);
}
void T::saveWorldTourStatistic(int t, PerTournamentFloat& mirror, float value) {
    SaveStatistic(kFloatStatistics, mirror, t, value);
}
// Returns 0 for an unknown list or an invalid t, which a caller can't tell apart from a statistic
// that is really 0.
int T::readWorldTourStatistic(int t, const PerTournament& mirror) { return ReadStatistic(kIntStatistics, mirror, t); }
float T::readWorldTourStatistic(int t, const PerTournamentFloat& mirror) {
    return ReadStatistic(kFloatStatistics, mirror, t);
}

}  // namespace game
