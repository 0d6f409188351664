/*
 * Keeps the points and places of the roster slots and the progress through the World Tour as
 * static mirrors of saved lists. Saving the points also ranks them, which rebuilds two lists
 * together: slot by place and its inverse, place by slot. Passing a tournament for the first time
 * opens the first one still locked. Saves without an argument store what the mirror holds, so a
 * read has to come before edits to it.
 */
#include "game/data/RankingData.h"

#include <numeric>
#include <utility>

#include "engine/core/StaticReset.h"
#include "game/data/KeyList.h"
#include "game/data/SavedValues.h"

namespace game {
namespace {

// Made at start-up: built at their first use, they were made on the frame that ends the first match.
const KeyList kScoreKeys("player_sum_scores", RankingData::kSlots);
// Start-up code of other files must not call the read and save functions, since the order in which
// files build their globals is not fixed.
const KeyList kPlaceKeys("scores_ranking", RankingData::kSlots);
const KeyList kOrderKeys("world_ranking", RankingData::kSlots);
const KeyList kPlaceBeforeKeys("scores_ranking_before_save", RankingData::kSlots);
const KeyList kLockKeys("World_Tour_Lock", RankingData::kTournaments);
const KeyList kPassKeys("World_Tour_Has_Passed", RankingData::kTournaments);
const KeyList kTitleKeys("WORLD_TOUR_WIN_CHAMPION", RankingData::kTournaments);

constexpr RankingData::PerSlot kZeros{};
constexpr RankingData::PerTournament kNotYet = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr RankingData::PerTournament kDefaultLocks = {-1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Gives 0 to 31, the starting order for a ranking and the default places: slot 4 reads as 4 until
// scores are ranked, after which places run from 1 to 32.
RankingData::PerSlot SlotIndexes() {
    RankingData::PerSlot indexes;
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

bool ValidTournament(int index) { return index >= 0 && index < RankingData::kTournaments; }

}  // namespace

RankingData::PerSlot RankingData::AICurrentScores;
RankingData::PerSlot RankingData::scoresRanking;
RankingData::PerSlot RankingData::worldRanking;
RankingData::PerSlot RankingData::scoresRankingBefore;
RankingData::PerTournament RankingData::worldTourLock;
RankingData::PerTournament RankingData::worldTourHasPass;
RankingData::PerTournament RankingData::worldTourHasWinChampion;

// The initial values now, and again before each test.
static const bool kRegistered = (RankingData::ResetStatics(), eng::RegisterStaticReset(&RankingData::ResetStatics));

void RankingData::ResetStatics() {
    AICurrentScores = scoresRanking = worldRanking = scoresRankingBefore = kZeros;
    worldTourLock = kDefaultLocks;
    worldTourHasPass = worldTourHasWinChampion = kNotYet;
}

const RankingData::PerTournament& RankingData::DefaultLocks() { return kDefaultLocks; }

RankingData::PerSlot& RankingData::readAICurrentScores() {
    SavedValues::ReadList(kScoreKeys, AICurrentScores, kZeros);
    return AICurrentScores;
}

void RankingData::saveAICurrentScores(const PerSlot& newScore) {
    AICurrentScores = newScore;
    saveAICurrentScores();
}

void RankingData::saveAICurrentScores() {
    SavedValues::WriteList(kScoreKeys, AICurrentScores);
    ScoresSystemRanking();
}

RankingData::PerSlot& RankingData::readRankingScores() {
    SavedValues::ReadList(kPlaceKeys, scoresRanking, SlotIndexes());
    return scoresRanking;
}

// Entries are range checked because they serve as slot indexes. Each is checked on its own, so a
// list with replaced entries can name a slot twice.
RankingData::PerSlot& RankingData::readWorldRanking() {
    for (int place = 0; place < kSlots; ++place)
        worldRanking[place] = SavedValues::ReadInRange(kOrderKeys[place], place, 0, kSlots - 1);
    return worldRanking;
}

void RankingData::saveRankingScores() { SavedValues::WriteList(kPlaceKeys, scoresRanking); }
void RankingData::saveWorldRanking() { SavedValues::WriteList(kOrderKeys, worldRanking); }
void RankingData::saveRankingScores(const PerSlot& ranking) {
    scoresRanking = ranking;
    saveRankingScores();
}
void RankingData::saveWorldRanking(const PerSlot& ranking) {
    worldRanking = ranking;
    saveWorldRanking();
}

// Sorts copies, so AICurrentScores stays in slot order. The strict comparison picks the first of
// equal scores, but a swap can still reorder them: with just three slots at 5, 5 and 9, slot 2
// swaps with slot 0 and the order becomes 2, 1, 0.
void RankingData::ScoresSystemRanking() {
    PerSlot tmpScores = AICurrentScores;
    PerSlot tmpRanking = SlotIndexes();
    for (int i = 0; i < kSlots; ++i) {
        int c = i;
        for (int j = i; j < kSlots; ++j)
            if (tmpScores[c] < tmpScores[j]) c = j;
        if (c != i) {
            std::swap(tmpScores[i], tmpScores[c]);
            std::swap(tmpRanking[i], tmpRanking[c]);
        }
        worldRanking[i] = tmpRanking[i];
    }
    // Inverts the order just built. Each slot occurs in it once, so no place is left over from an
    // earlier ranking.
    for (int i = 0; i < kSlots; ++i) scoresRanking[worldRanking[i]] = i + 1;
    saveRankingScores();
    saveWorldRanking();
}

void RankingData::saveScoresRankingBefore() {
    scoresRankingBefore = readRankingScores();
    SavedValues::WriteList(kPlaceBeforeKeys, scoresRankingBefore);
}

// The mirror is its own default, so a place with no saved value keeps what is in memory, 0 after a
// reset.
RankingData::PerSlot& RankingData::readScoresRankingBefore() {
    SavedValues::ReadList(kPlaceBeforeKeys, scoresRankingBefore, scoresRankingBefore);
    return scoresRankingBefore;
}

RankingData::PerTournament& RankingData::readWorldTourLock() {
    SavedValues::ReadList(kLockKeys, worldTourLock, kDefaultLocks);
    return worldTourLock;
}

void RankingData::SaveWorldTourLock(const PerTournament& newLock) {
    worldTourLock = newLock;
    SavedValues::WriteList(kLockKeys, worldTourLock);
}

// Reloads first because the whole list is written back. From the default locks the first call
// opens index 2; with nothing locked, nothing is written.
void RankingData::SetUnlockNext() {
    readWorldTourLock();
    for (int& lock : worldTourLock) {
        if (lock > 0) {
            lock = -1;
            SavedValues::WriteList(kLockKeys, worldTourLock);
            return;
        }
    }
}

RankingData::PerTournament& RankingData::readWorldTourHasPass() {
    SavedValues::ReadList(kPassKeys, worldTourHasPass, kNotYet);
    return worldTourHasPass;
}

void RankingData::saveWorldTourHasPass(const PerTournament& newPass) {
    worldTourHasPass = newPass;
    SavedValues::WriteList(kPassKeys, worldTourHasPass);
}

void RankingData::saveWorldTourHasPass(int index) {
    if (!ValidTournament(index)) return;
    readWorldTourHasPass();
    // Stops a repeated pass from opening another tournament. What opens is the first locked entry,
    // not index + 1: from the defaults, passing 0 opens index 2.
    if (worldTourHasPass[index] != -1) return;
    worldTourHasPass[index] = 1;
    SavedValues::WriteList(kPassKeys, worldTourHasPass);
    SetUnlockNext();
}

RankingData::PerTournament& RankingData::readWorldTourWinChampion() {
    SavedValues::ReadList(kTitleKeys, worldTourHasWinChampion, kNotYet);
    return worldTourHasWinChampion;
}

// Unlike a pass, a title opens no tournament, and just its own key is written.
void RankingData::saveWorldTourWinChampion(int index) {
    if (!ValidTournament(index)) return;
    readWorldTourWinChampion();
    if (worldTourHasWinChampion[index] != -1) return;
    worldTourHasWinChampion[index] = 1;
    SavedValues::WriteInt(kTitleKeys[index], 1);
}

void RankingData::resetWorldTourWinChampion() {
    worldTourHasWinChampion = kNotYet;
    SavedValues::WriteList(kTitleKeys, worldTourHasWinChampion);
}

}  // namespace game
