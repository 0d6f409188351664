/*
 * Loads the saved values at start, applies the choice of a roster slot and performs the two
 * resets. Both resets run ResetCareer, which leaves the flush to its caller, so that everything a
 * reset changes goes out together in the final Save.
 */
#include "game/data/GameData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/SavedValues.h"

namespace game {

void GameData::Init() { readAllData(); }

void GameData::readAllData() {
    readVersion();
    readSound();
    readMusic();
    readFirstServePlayer();
    readIsBoyPlaying();
    readHasChoosePlayer();
    readChooseWhichPlayer();
    readNumberOfGames();
    readNumberOfSets();
    readIsTieBreak();
    readBoyPlayerCurrentDress();
    readGirlPlayerCurrentDress();
    readNumberOfCourt();
    readCurrentAINumber();
    readPlayerSumSocre();
    readWorldTourMode();
    readPlayerSumCoin();
    readAICurrentScores();
    readRankingScores();
    readWorldRanking();
    readWorldTourLock();
}

void GameData::Save() { SavedValues::Flush(); }

void GameData::saveChooseWhichPlayer(int newWhich) {
    if (newWhich < 0) return;
    if (newWhich >= kSlots) {
        eng::Log::Warning("roster slot " + std::to_string(newWhich) + " does not exist; the choice is ignored");
        return;
    }
    storeChooseWhichPlayer(newWhich);
    if (readIsBoyPlaying())
        saveBoyPlayerCurrentDress(newWhich);
    else
        saveGirlPlayerCurrentDress(newWhich);
    // The table is read afresh before one entry changes, because the whole table is written back.
    // The range checks above keep the index valid.
    readAICurrentScores();
    AICurrentScores[static_cast<size_t>(newWhich)] = readPlayerSumSocre();
    saveAICurrentScores();
}

void GameData::ResetWorldTourGameData() {
    ResetCareer();
    Save();
}

void GameData::ForResetAllData() {
    ResetCareer();
    // The store form only changes memory; savePlayerSumCoin would flush here, with the reset half
    // done.
    storePlayerSumCoin(kDefaultCoins);
    ResetAllEquipment();
    saveHasTrainning(-1);
    saveNumberOfGames(1);
    saveNumberOfSets(1);
    saveMusic(1);
    saveSound(1);
    saveIsTieBreak(1);
    Save();
}

// The order matters: saveChooseWhichPlayer picks the outfit by the character set just before it,
// and copies the old points into slot 0, so the scores are cleared only afterwards.
void GameData::ResetCareer() {
    saveFirstServePlayer(1);
    saveHasChoosePlayer(-1);
    saveIsBoyPlaying(1);
    saveChooseWhichPlayer(0);
    saveAICurrentScores(RankingData::PerSlot{});
    saveCurrentAIDressNumber(0);
    saveNumberOfCourt(0);
    saveWorldTourMode(0);
    storePlayerSumSocre(0);
    saveScoresRankingBefore();
    RankingData::PerTournament notPassed;
    notPassed.fill(-1);
    saveWorldTourHasPass(notPassed);
    SaveWorldTourLock(DefaultLocks());
    resetWorldTourWinChampion();
    ResetAllEquipmentForResetData();
    resetWorldTourSaveState();
}

}  // namespace game
