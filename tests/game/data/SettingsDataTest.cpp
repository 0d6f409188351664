/*
 * Checks the single-value settings of GameData: their keys, defaults, accepted ranges and the
 * moment they reach the file. Tables pair each store key with its reader, and for flags its saver,
 * so one test body runs for every row. Savers change the store in memory at once, and a flush
 * writes all pending values together. Readers replace bad values with a default and also leave the
 * result in a static mirror.
 */
#include <functional>

#include "SavedDataTest.h"
#include "game/data/GameData.h"

using game::GameData;

namespace {

// One whole-number setting. The key is the exact spelling in the store file, because the test
// writes under it and expects the reader to find the value.
struct IntSetting {
    const char* key;
    int defaultValue;
    std::function<int()> read;
};
void PrintTo(const IntSetting& c, std::ostream* os) { *os << c.key; }

const IntSetting kIntSettings[] = {
    {"version", 1, GameData::readVersion},
    {"choose_which_player", 0, GameData::readChooseWhichPlayer},
    {"ground number", 0, GameData::readNumberOfCourt},
    {"AI number", 0, GameData::readCurrentAINumber},
    {"Choosed_World_Tour_Mode", 0, GameData::readWorldTourMode},
    {"player_sum_coining", 350000, GameData::readPlayerSumCoin},
    {"player_sum_scores", 0, GameData::readPlayerSumSocre},
};

// One yes/no setting. It is saved as an int and read as a bool, so the saver and the reader have
// different types.
struct FlagSetting {
    const char* key;
    bool defaultValue;
    std::function<bool()> read;
    std::function<void(int)> save;
};
void PrintTo(const FlagSetting& c, std::ostream* os) { *os << c.key; }

// has_choose_player is the one flag that starts as no; the tests take the default from the row
// rather than assume yes.
const FlagSetting kFlags[] = {
    {"game_sound", true, GameData::readSound, GameData::saveSound},
    {"game_music", true, GameData::readMusic, GameData::saveMusic},
    {"first_server_player", true, GameData::readFirstServePlayer, GameData::saveFirstServePlayer},
    {"has_choose_player", false, GameData::readHasChoosePlayer, GameData::saveHasChoosePlayer},
    {"is_boy_playing", true, GameData::readIsBoyPlaying, GameData::saveIsBoyPlaying},
    {"number_of_games", true, GameData::readNumberOfGames, GameData::saveNumberOfGames},
    {"number_of_sets", true, GameData::readNumberOfSets, GameData::saveNumberOfSets},
    {"if_tie_break", true, GameData::readIsTieBreak, GameData::saveIsTieBreak},
};

}  // namespace

class Settings : public test::SavedDataTest {};

class IntSettings : public test::SavedDataTest, public testing::WithParamInterface<IntSetting> {};

TEST_P(IntSettings, FreshInstallReadsTheDefaultAndAStoredValueBack) {
    EXPECT_EQ(GetParam().read(), GetParam().defaultValue);
    // The value has to be valid for every row. Courts are the tightest: 4 is already out of range,
    // so 3 is the highest number that works.
    store().SetInt(GetParam().key, 3);
    EXPECT_EQ(GetParam().read(), 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, IntSettings, testing::ValuesIn(kIntSettings));

class FlagSettings : public test::SavedDataTest, public testing::WithParamInterface<FlagSetting> {};

// The number is stored as given and judged only when read: 1 and 7 mean yes, 0 and -1 mean no. The
// fallback -99 is none of the saved values, so a missing key would fail.
TEST_P(FlagSettings, DefaultThenOnlyPositiveValuesMeanYes) {
    const FlagSetting& f = GetParam();
    EXPECT_EQ(f.read(), f.defaultValue);
    for (auto [stored, yes] : {std::pair{1, true}, {0, false}, {-1, false}, {7, true}}) {
        f.save(stored);
        EXPECT_EQ(store().GetInt(f.key, -99), stored);
        EXPECT_EQ(f.read(), yes) << f.key << " = " << stored;
    }
}

// The same change is made twice, first without a flush and then with one, so the only difference
// between losing and keeping it is the call to Save.
TEST_P(FlagSettings, ASaveReachesTheFileOnlyAtTheFlush) {
    const FlagSetting& f = GetParam();
    // The opposite of the default, since saving the default itself would look the same whether it
    // was lost or kept.
    const int flipped = f.defaultValue ? -1 : 1;
    f.save(flipped);
    EXPECT_NE(f.read(), f.defaultValue);  // visible at once
    Restart();
    EXPECT_EQ(f.read(), f.defaultValue);  // never flushed
    f.save(flipped);
    GameData::Save();
    Restart();
    EXPECT_NE(f.read(), f.defaultValue);
}

INSTANTIATE_TEST_SUITE_P(Keys, FlagSettings, testing::ValuesIn(kFlags));

// There is no call to Save before the restart. The last coin save flushes everything pending, so
// the sound flag saved just before it survives too, and 1500 replaces the earlier 1234.
TEST_F(Settings, CoinsAndOwnPointsFlushAtOnce) {
    GameData::savePlayerSumCoin(1234);
    GameData::savePlayerSumSocre(90);
    GameData::saveSound(-1);  // rides along with the next flush
    GameData::savePlayerSumCoin(1500);
    Restart();
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1500);
    EXPECT_EQ(GameData::readPlayerSumSocre(), 90);
    EXPECT_FALSE(GameData::readSound());
}

// A setting used as an index. mirror points at the static that the reader fills, so the test can
// check it along with the returned value.
struct IndexSetting {
    const char* key;
    int badValue;
    std::function<int()> read;
    int* mirror;
};
void PrintTo(const IndexSetting& c, std::ostream* os) { *os << c.key << " = " << c.badValue; }

class IndexSettings : public test::SavedDataTest, public testing::WithParamInterface<IndexSetting> {};

// Correcting just the return value is not enough: the rejected number must not remain in the
// mirror either.
TEST_P(IndexSettings, OutOfRangeValuesFallBackToTheDefault) {
    store().SetInt(GetParam().key, GetParam().badValue);
    EXPECT_EQ(GetParam().read(), 0);
    EXPECT_EQ(*GetParam().mirror, 0);
}

// The upper limits are exclusive: 32 is one past the last roster slot, 14 one past the last
// tournament and 4 one past the last court.
INSTANTIATE_TEST_SUITE_P(
    Keys, IndexSettings,
    testing::Values(
        IndexSetting{"choose_which_player", 32, GameData::readChooseWhichPlayer, &GameData::chooseWhichPlayer},
        IndexSetting{"choose_which_player", -1, GameData::readChooseWhichPlayer, &GameData::chooseWhichPlayer},
        IndexSetting{"AI number", 1000, GameData::readCurrentAINumber, &GameData::AInumber},
        IndexSetting{"Choosed_World_Tour_Mode", 14, GameData::readWorldTourMode, &GameData::choosedWorldTourNumber},
        IndexSetting{"ground number", 4, GameData::readNumberOfCourt, &GameData::currentCourtNumber}));

// No conversion between types takes place. A float of -1 taken as a number would switch the sound
// off, yet it reads as the default yes.
TEST_F(Settings, AValueOfTheWrongTypeReadsAsTheDefault) {
    store().SetString("player_sum_coining", "lots");
    store().SetFloat("game_sound", -1.f);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350000);
    EXPECT_TRUE(GameData::readSound());
}

// Checks the mirrors and not the readers, since a reader fetches from the store by itself and
// would hide a value that Init left out. The restart puts the mirrors back to their initial values
// first, so what is found there came from the file.
TEST_F(Settings, InitLoadsWhatWasSaved) {
    GameData::saveMusic(-1);
    GameData::saveWorldTourMode(6);
    GameData::saveBoyPlayerCurrentDress(GameData::ManDress{0, 1, -1, -1, 1, -1, -1, -1, -1, -1, 0});
    store().SetInt("World_Tour_Lock5", -1);
    store().SetInt("player_sum_scores7", 360);
    GameData::Save();
    Restart();
    GameData::Init();
    EXPECT_EQ(GameData::isMusicEnable, -1);
    EXPECT_EQ(GameData::choosedWorldTourNumber, 6);
    EXPECT_EQ(GameData::PlayerCurrentAddress[1], 1);
    EXPECT_EQ(GameData::worldTourLock[5], -1);
    EXPECT_EQ(GameData::AICurrentScores[7], 360);
}
