/*
 * Checks how store items, roster looks, the training flag and the game counter are kept. The tests
 * drive GameData's static savers against a fresh store file, then look at the outcome through its
 * readers, its static mirrors or the raw store keys. Item states, the current dress and the chosen
 * roster slot depend on each other: choosing a slot copies that slot's look into the dress and
 * moves the matching store items between states. A save counts for the file only after a flush, so
 * tests that restart call Save first.
 */
#include "SavedDataTest.h"
#include "game/data/GameData.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/store/Store.h"

using game::GameData;

namespace {

class Outfit : public test::SavedDataTest {};

// State of one store item before and after a save. -1 is not owned, 0 is the roster look's own
// item being worn, 1 is bought but not worn, 2 is bought and worn.
struct Transition {
    int current, buyOrEquip, expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Transition; it puts the row into failure messages.
void PrintTo(const Transition& c, std::ostream* os) { *os << c.current << " then " << c.buyOrEquip; }

class Transitions : public test::SavedDataTest, public testing::WithParamInterface<Transition> {};

}  // namespace

TEST_P(Transitions, OneStepOfAnItem) {
    const auto [current, buyOrEquip, expected] = GetParam();
    // Only the mirror is set and the fresh file has no such key, so the expected result shows that
    // the saver works out the new state from the mirror.
    GameData::man_store_cap[4] = current;
    EXPECT_TRUE(GameData::saveManCapEquip(4, buyOrEquip));
    EXPECT_EQ(GameData::man_store_cap[4], expected);
    EXPECT_EQ(store().GetInt("MAN_STORE_CAP4", -99), expected);  // rewritten even when unchanged
}

// The same argument means different things by state: 1 buys an item at -1, wears one at 1 and
// takes off one at 2. A bought item does not drop back to -1 here, because -1 applied to state 1
// or 2 gives 2; the look's own item at 0 does.
INSTANTIATE_TEST_SUITE_P(Table, Transitions,
                         testing::Values(Transition{-1, 1, 1},  // bought
                                         Transition{-1, 0, 0},  // the roster look's own item, worn
                                         Transition{1, 0, 2}, Transition{1, 1, 2}, Transition{1, -1, 2},
                                         Transition{2, 1, 1},  // taken off, still owned
                                         Transition{2, 0, 2}, Transition{2, -1, 2},
                                         Transition{0, -1, -1}));  // the own item given up

// The return value tells whether the index was accepted, not whether the state changed. The female
// clothes list ends at index 4, the male one at 5.
TEST_F(Outfit, IndexesOutsideAListChangeNothing) {
    EXPECT_FALSE(GameData::saveManClothesEquip(6, 1));
    EXPECT_FALSE(GameData::saveManCapEquip(-1, 0));
    EXPECT_FALSE(GameData::saveGirlClothesEquip(5, 1));
    EXPECT_TRUE(GameData::saveGirlClothesEquip(4, 1));
    EXPECT_FALSE(store().HasKey("MAN_STORE_CLOTHES6"));
    EXPECT_FALSE(store().HasKey("MAN_STORE_CAP-1"));
}

// The walk starts at item 0 and ends at the first item in state 0 or 2. The first call turns
// racket 2 from 2 to 1 and leaves racket 3 worn; the second gets past racket 2 and turns racket 3
// from 0 to -1.
TEST_F(Outfit, TakingOffStopsAtTheFirstWornItem) {
    GameData::saveManRacketEquip(1, 1);  // -1, 1, 2, 0 after the next three
    GameData::saveManRacketEquip(2, 1);
    GameData::saveManRacketEquip(2, 0);
    GameData::saveManRacketEquip(3, 0);
    GameData::Save();
    Restart();
    GameData::ResetManRacketEquip();
    EXPECT_EQ(GameData::readManRacketEquip(), (GameData::Seven{-1, 1, 1, 0, -1, -1, -1}));
    EXPECT_EQ(store().GetInt("MAN_STORE_RACKET0", 9), -1);  // walked over and written back
    GameData::ResetManRacketEquip();
    EXPECT_EQ(GameData::readManRacketEquip(), (GameData::Seven{-1, 1, 1, -1, -1, -1, -1}));
}

// The dress holds texture numbers while the ownership lists are indexed by store item, so clothes
// need a mapping between the two. Items that belong to the look go to state 0, worn but not
// bought.
TEST_F(Outfit, ChoosingRosterSlotZeroDressesTheMaleCharacterInItsLook) {
    GameData::saveChooseWhichPlayer(0);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), (GameData::ManDress{1, 7, -1, 0, 0, 0, -1, 0, -1, -1, 0}));
    EXPECT_EQ(GameData::readManClothesEquip()[5], 0);  // clothes texture 7 is store item 5
    EXPECT_EQ(GameData::readManRacketEquip()[0], 0);
    EXPECT_EQ(GameData::readManCapEquip()[0], 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(GameData::readManScarfEquip()[i], -1);  // the look has no scarf
    EXPECT_EQ(GameData::readChooseWhichPlayer(), 0);
}

// Racket 0 goes -1, 0, -1 as slot 0 is chosen and left, while racket 1 goes from 1 to 2 because
// the new look uses it and it was already bought. Clothes item 5, which came with slot 0, is given
// up in the same way.
TEST_F(Outfit, AnotherSlotGivesUpTheOwnItemsAndKeepsBoughtOnes) {
    GameData::saveManRacketEquip(1, 1);  // bought racket 1, not worn
    GameData::saveChooseWhichPlayer(0);  // wears its own racket 0
    GameData::saveChooseWhichPlayer(2);  // row 2: racket 1, scarf 4, clothes texture 0
    EXPECT_EQ(GameData::readManRacketEquip()[0], -1);
    EXPECT_EQ(GameData::man_store_racket[1], 2);  // the bought one is now worn
    EXPECT_EQ(GameData::readManScarfEquip()[4], 0);
    EXPECT_EQ(GameData::readManClothesEquip()[0], 0);
    EXPECT_EQ(GameData::man_store_clothes[5], -1);
}

TEST_F(Outfit, TheFemaleCharacterTakesTheFemaleLook) {
    // Has to come before the slot is chosen: this flag decides which character is dressed, and the
    // male dress stays at its default below.
    GameData::saveIsBoyPlaying(-1);
    GameData::saveChooseWhichPlayer(16);  // 2, 2, 2, 4, -1, 1, 3
    EXPECT_EQ(GameData::readGirlPlayerCurrentDress(), (GameData::GirlDress{2, 2, 2, 4, -1, 1, 3}));
    EXPECT_EQ(GameData::readGirlClothesEquip()[0], 0);  // clothes texture 2 is store item 0
    EXPECT_EQ(GameData::readGirlRacketEquip()[3], 0);
    EXPECT_EQ(GameData::readGirlCapEquip()[4], 0);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), GameData::PLAYER_DEFAULT_DRESS);
}

// The other slots have 0 points, so slot 9 leads with 700. worldRanking lists slots by place
// counted from 0, scoresRanking gives a slot's place counted from 1.
TEST_F(Outfit, ChoosingASlotPutsThePlayersPointsThereAndRanks) {
    GameData::savePlayerSumSocre(700);
    GameData::saveChooseWhichPlayer(9);
    EXPECT_EQ(GameData::readAICurrentScores()[9], 700);
    EXPECT_EQ(GameData::readWorldRanking()[0], 9);
    EXPECT_EQ(GameData::readRankingScores()[9], 1);
}

TEST_F(Outfit, SlotsThatDoNotExistChangeNothing) {
    GameData::saveChooseWhichPlayer(3);
    GameData::Save();
    for (int bad : {-1, 32, 500}) GameData::saveChooseWhichPlayer(bad);
    EXPECT_EQ(store().GetInt("choose_which_player", -9), 3);
    EXPECT_EQ(GameData::chooseWhichPlayer, 3);
    // This overload takes a roster slot instead of a dress; slot 40 is refused and the look of
    // slot 3 stays on.
    GameData::saveBoyPlayerCurrentDress(40);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), game::Store::AI_Body_limb[3]);
}

// Each entry of a dress has its own range and its own default, so one bad entry does not discard
// the others.
TEST_F(Outfit, StoredSlotValuesOutsideTheCatalogueReadAsTheSlotDefault) {
    store().SetInt("player address_1", 8);    // 8 clothes textures
    store().SetInt("player address_10", -2);  // not even "none"
    store().SetInt("player address_2", 5);    // sleeves show for any value
    store().SetInt("girl dress_1", 15);
    store().SetInt("girl dress_3", -1);  // none is fine
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[1], 7);
    // The read just above refilled the whole mirror, so the remaining entries can be checked there
    // directly.
    EXPECT_EQ(GameData::PlayerCurrentAddress[10], 6);
    EXPECT_EQ(GameData::PlayerCurrentAddress[2], 5);
    EXPECT_EQ(GameData::readGirlPlayerCurrentDress()[1], 13);
    EXPECT_EQ(GameData::playerGirlCurrentDress[3], -1);
}

// States run from -1 to 2. The 3 is rejected by itself, and its neighbour keeps the valid 2.
TEST_F(Outfit, StoredOwnershipOutsideItsStatesReadsAsNotOwned) {
    store().SetInt("GIRL_STORE_SCARF2", 3);
    store().SetInt("GIRL_STORE_SCARF3", 2);
    EXPECT_EQ(GameData::readGirlScarfEquip()[2], -1);
    EXPECT_EQ(GameData::girl_store_scarf[3], 2);
}

TEST_F(Outfit, TrainingFlagAndGameCounter) {
    EXPECT_FALSE(GameData::readHasTranning());
    GameData::saveHasTrainning(true);
    EXPECT_TRUE(GameData::readHasTranning());
    // Starts from a nonzero value so that the clearing done by saving false becomes visible.
    game::GroundCollisionPlane001::tranningNum = 2;
    GameData::saveHasTrainning(false);
    EXPECT_EQ(store().GetInt("has_trainning", 0), -1);
    EXPECT_EQ(game::GroundCollisionPlane001::tranningNum, 0);
    // The counter wraps at three: 0, 1, 2 and back to 0.
    for (int expected : {1, 2, 0, 1}) {
        GameData::savePlayingGameNumberGame();
        EXPECT_EQ(GameData::sumPlayingGameNumber, expected);
        EXPECT_EQ(store().GetInt("SUM_PLAYING_GAME_NUMBER_NAME", -1), expected);
    }
}

// Reading consumes the due flag, so a second read at the same count gives false. Counts 1 and 2
// are not due, and the third game wraps the counter to 0, which is due again.
TEST_F(Outfit, TheFullScreenSmallIsDueOnceAtEveryThirdWonGame) {
    EXPECT_TRUE(GameData::readShouldShowFullScreenSmall());  // the counter starts at 0
    EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());
    for (bool due : {false, false, true}) {
        GameData::savePlayingGameNumberGame();
        EXPECT_EQ(GameData::readShouldShowFullScreenSmall(), due);
    }
    EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());
    // The counter is read from the file, the flag is not saved.
    GameData::savePlayingGameNumberGame();
    GameData::Save();
    Restart();
    // With the counter taken from its initial 0 this would be due; false shows that the 1 came
    // from the file.
    EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());
    EXPECT_EQ(GameData::sumPlayingGameNumber, 1);
}
