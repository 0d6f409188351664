#include "SavedDataTest.h"
#include "game/data/GameData.h"
#include "game/store/Store.h"

using game::GameData;

namespace {

class CareerReset : public test::SavedDataTest {};

// A career well under way: the female character in roster slot 5, points,
// three tournaments passed and one won, a match saved in play, bought items.
// Saving the player's points flushes, so it comes last: one flush writes it all.
void PlayACareer() {
    GameData::saveIsBoyPlaying(-1);
    GameData::saveHasChoosePlayer(1);
    GameData::saveFirstServePlayer(-1);
    GameData::saveChooseWhichPlayer(5);
    GameData::readAICurrentScores()[5] = 1500;
    GameData::saveAICurrentScores();
    GameData::saveCurrentAIDressNumber(12);
    GameData::saveWorldTourMode(6);
    for (int t : {0, 1, 2}) GameData::saveWorldTourHasPass(t);
    GameData::saveWorldTourWinChampion(1);
    GameData::saveWorldTourSaveState(6, 1);
    GameData::saveManCapEquip(3, 1);
    GameData::saveManCapEquip(3, 0);  // bought and worn
    GameData::savePlayerSumSocre(1500);
}

// Whether the file holds the career above (true) or a reset one (false);
// fails the test when it holds a mixture of both.
bool ReadCareer() {
    const bool played = GameData::readPlayerSumSocre() == 1500;
    EXPECT_EQ(GameData::readHasChoosePlayer(), played);
    EXPECT_EQ(GameData::readIsBoyPlaying(), !played);
    EXPECT_EQ(GameData::readFirstServePlayer(), !played);
    EXPECT_EQ(GameData::readChooseWhichPlayer(), played ? 5 : 0);
    EXPECT_EQ(GameData::readCurrentAINumber(), played ? 12 : 0);
    EXPECT_EQ(GameData::readWorldTourMode(), played ? 6 : 0);
    EXPECT_EQ(GameData::readAICurrentScores()[5], played ? 1500 : 0);
    EXPECT_EQ(GameData::readWorldTourHasPass()[2], played ? 1 : -1);
    EXPECT_EQ(GameData::readWorldTourLock()[4], played ? -1 : 1);
    EXPECT_EQ(GameData::readWorldTourWinChampion()[1], played ? 1 : -1);
    EXPECT_EQ(GameData::readWorldTourSaveState(6), played ? 1 : -1);
    EXPECT_EQ(GameData::readManCapEquip()[3], played ? 2 : 1);
    return played;
}

}  // namespace

TEST_F(CareerReset, StartsTheCareerAgainAndKeepsCoinsAndSettings) {
    PlayACareer();
    GameData::savePlayerSumCoin(90000);
    GameData::saveSound(-1);
    GameData::saveNumberOfSets(-1);
    GameData::saveHasTrainning(true);
    GameData::Save();
    GameData::ResetWorldTourGameData();
    Restart();
    EXPECT_FALSE(ReadCareer());
    EXPECT_EQ(GameData::readPlayerSumCoin(), 90000);
    EXPECT_FALSE(GameData::readSound());
    EXPECT_FALSE(GameData::readNumberOfSets());
    EXPECT_TRUE(GameData::readHasTranning());
    // The male look of slot 0, whose own items were handed back by the reset.
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), game::Store::AI_Body_limb[0]);
    EXPECT_EQ(GameData::readManRacketEquip()[0], -1);
    for (int slot = 0; slot < 32; ++slot) EXPECT_EQ(GameData::readRankingScores()[slot], slot + 1);
}

TEST_F(CareerReset, TheFullResetAlsoGivesBackCoinsItemsTrainingAndSettings) {
    PlayACareer();
    GameData::savePlayerSumCoin(90000);
    GameData::saveGirlRacketEquip(2, 1);
    GameData::saveManClothesEquip(4, 1);
    GameData::saveHasTrainning(true);
    for (auto save : {&GameData::saveSound, &GameData::saveMusic, &GameData::saveNumberOfGames,
                      &GameData::saveNumberOfSets, &GameData::saveIsTieBreak})
        save(-1);
    GameData::Save();
    GameData::ForResetAllData();
    Restart();
    EXPECT_EQ(GameData::readPlayerSumSocre(), 0);
    EXPECT_EQ(GameData::readWorldTourHasPass()[2], -1);
    EXPECT_EQ(GameData::readWorldTourSaveState(6), -1);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350000);
    EXPECT_FALSE(GameData::readHasTranning());
    EXPECT_TRUE(GameData::readSound());
    EXPECT_TRUE(GameData::readMusic());
    EXPECT_TRUE(GameData::readNumberOfGames());
    EXPECT_TRUE(GameData::readNumberOfSets());
    EXPECT_TRUE(GameData::readIsTieBreak());
    // Bought items are gone too, where the career reset keeps them.
    EXPECT_EQ(GameData::readManCapEquip(), GameData::MAN_STORE_CAP_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readGirlRacketEquip(), GameData::GIRL_STORE_RACKET_DEFAULT_VALUE);
    EXPECT_EQ(GameData::readManClothesEquip(), GameData::MAN_STORE_CLOTHES_DEFAULT_VALUE);
}

// The reset writes hundreds of keys; a kill at any moment must leave either
// the whole old career or the whole new one.
class CareerResetKilled : public testing::TestWithParam<int> {};

TEST_P(CareerResetKilled, LeavesTheOldCareerOrTheNewOne) {
    test::KillWhileSaving(
        GetParam(),
        [](int) {
            PlayACareer();
            GameData::ResetWorldTourGameData();
        },
        [] { ReadCareer(); });
}

INSTANTIATE_TEST_SUITE_P(Delays, CareerResetKilled, testing::Values(1, 4, 9, 16, 23, 35, 60, 90, 130));
