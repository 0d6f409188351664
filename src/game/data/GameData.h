#pragma once
#include "game/data/OutfitData.h"
#include "game/data/RankingData.h"
#include "game/data/SettingsData.h"
#include "game/data/TourSnapshotData.h"

namespace game {

// The one way the game reads and writes what outlives the process: every
// saved value with its key, default and static mirror (the mirrors are those
// of the four record classes, reached as GameData::name). Saves change
// memory at once and reach the file only at a flush: Save(),
// savePlayerSumCoin, savePlayerSumSocre, the career reset and
// TourScoreRecord::saveWorldTourMatchSnapshot, each one transaction.
class GameData : public SettingsData, public RankingData, public TourSnapshotData, public OutfitData {
public:
    // Loads the settings, outfits, ranking and locks into the mirrors.
    static void Init();
    static void readAllData();
    // Writes every change so far to the file, in one transaction.
    static void Save();

    // The player takes roster slot newWhich (0..31; others change nothing):
    // that slot's look for the played character and the player's own points
    // in that slot, then a new ranking.
    static void saveChooseWhichPlayer(int newWhich);

    // The career reset: back to roster slot 0 and the male character, no
    // points, the first two tournaments open, nothing passed, won or saved.
    // Coins, settings and the training flag stay. One flush at the end, so a
    // kill leaves either the old career or the new one.
    static void ResetWorldTourGameData();
    // The full reset: the career reset, then the coins, every item owned,
    // the training course and the match and sound settings back to those of
    // a first start. One flush at the end.
    static void ForResetAllData();

    GameData() = delete;

private:
    // The writes of the career reset, without its flush.
    static void ResetCareer();
};

}  // namespace game
