/*
 * Moves each scalar setting between its key in SavedValues and a static int mirror. A read fetches
 * the stored value, or a default when there is none, copies it into the mirror and returns it, as
 * a bool for the yes/no settings. A save sets the mirror and passes the value to SavedValues,
 * where it waits for the next flush; only the coin and score saves flush here. Until its first
 * read or save a mirror holds just its reset value, so code that needs the stored one must call
 * the read first.
 */
#include "game/data/SettingsData.h"

#include <string_view>

#include "engine/core/StaticReset.h"
#include "game/data/CatalogueCounts.h"
#include "game/data/SavedValues.h"

namespace game {
namespace {

// These strings are the link to existing saves, down to the spaces and mixed case. If one is
// changed, values saved under the old key are no longer found and the read falls back to its
// default.
constexpr std::string_view kVersion = "version";
constexpr std::string_view kSound = "game_sound";
constexpr std::string_view kMusic = "game_music";
constexpr std::string_view kFirstServer = "first_server_player";
constexpr std::string_view kHasChoosePlayer = "has_choose_player";
constexpr std::string_view kIsBoyPlaying = "is_boy_playing";
constexpr std::string_view kChooseWhichPlayer = "choose_which_player";
constexpr std::string_view kNumberOfGames = "number_of_games";
constexpr std::string_view kNumberOfSets = "number_of_sets";
constexpr std::string_view kTieBreak = "if_tie_break";
constexpr std::string_view kCourt = "ground number";
constexpr std::string_view kAINumber = "AI number";
constexpr std::string_view kWorldTourMode = "Choosed_World_Tour_Mode";
constexpr std::string_view kCoins = "player_sum_coining";
constexpr std::string_view kPlayerScores = "player_sum_scores";

// The mirror takes the default too when nothing is stored, so mirror and result agree after the
// call. The default is not written back here.
int Read(std::string_view key, int defaultValue, int& mirror) {
    mirror = SavedValues::ReadInt(key, defaultValue);
    return mirror;
}

// For values used as table indexes. The upper bound is count - 1 because the range is inclusive:
// with 32 roster slots, 31 is accepted, while 32 or -1 is logged and becomes 0, in the mirror as
// well.
int ReadIndex(std::string_view key, int count, int& mirror) {
    mirror = SavedValues::ReadInRange(key, 0, 0, count - 1);
    return mirror;
}

// Takes the value as given, with no range check; indexes are checked when they are read back.
void Save(std::string_view key, int value, int& mirror) {
    mirror = value;
    SavedValues::WriteInt(key, value);
}

}  // namespace

// Static storage starts at zero before any code runs, and with no initialisers here nothing can
// later overwrite what the reset below assigns.
int SettingsData::version;
int SettingsData::isSoundEnable;
int SettingsData::isMusicEnable;
int SettingsData::firstServePlayer;
int SettingsData::hasChoosePlayer;
int SettingsData::isBoyPLaying;
int SettingsData::chooseWhichPlayer;
int SettingsData::is4vs4;
int SettingsData::is3sets;
int SettingsData::isTieBreak;
int SettingsData::currentCourtNumber;
int SettingsData::AInumber;
int SettingsData::choosedWorldTourNumber;
int SettingsData::playerSumCoin;
int SettingsData::playerCurrentScores;

// The initial values now, and again before each test.
static const bool kRegistered =
    (SettingsData::ResetStatics(), eng::RegisterStaticReset(&SettingsData::ResetStatics));

// Touches the mirrors only, never the store, so a following read brings the stored values back.
// version becomes 0 although readVersion defaults to 1, so the first read changes that mirror even
// with nothing saved.
void SettingsData::ResetStatics() {
    isSoundEnable = isMusicEnable = firstServePlayer = isBoyPLaying = is4vs4 = is3sets = isTieBreak = 1;
    hasChoosePlayer = -1;
    chooseWhichPlayer = AInumber = currentCourtNumber = choosedWorldTourNumber = playerCurrentScores = version = 0;
    playerSumCoin = kDefaultCoins;
}

int SettingsData::readVersion() { return Read(kVersion, 1, version); }
int SettingsData::saveVersion(int value) {
    Save(kVersion, value, version);
    return value;
}

// The result is a yes/no, but the mirror keeps the raw number: 1 reads as true, -1 and 0 both as
// false. The other flag reads follow the same pattern.
bool SettingsData::readSound() { return Read(kSound, 1, isSoundEnable) > 0; }
void SettingsData::saveSound(int value) { Save(kSound, value, isSoundEnable); }

bool SettingsData::readMusic() { return Read(kMusic, 1, isMusicEnable) > 0; }
void SettingsData::saveMusic(int value) { Save(kMusic, value, isMusicEnable); }

bool SettingsData::readFirstServePlayer() { return Read(kFirstServer, 1, firstServePlayer) > 0; }
void SettingsData::saveFirstServePlayer(int value) { Save(kFirstServer, value, firstServePlayer); }

// The one flag whose default is no: with nothing stored, the player counts as not having chosen
// yet.
bool SettingsData::readHasChoosePlayer() { return Read(kHasChoosePlayer, -1, hasChoosePlayer) > 0; }
void SettingsData::saveHasChoosePlayer(int value) { Save(kHasChoosePlayer, value, hasChoosePlayer); }

bool SettingsData::readIsBoyPlaying() { return Read(kIsBoyPlaying, 1, isBoyPLaying) > 0; }
void SettingsData::saveIsBoyPlaying(int value) { Save(kIsBoyPlaying, value, isBoyPLaying); }

int SettingsData::readChooseWhichPlayer() {
    return ReadIndex(kChooseWhichPlayer, CatalogueCounts::kRoster, chooseWhichPlayer);
}
// Leaves the flush to the caller, so a reset can combine this with other writes in a single
// transaction.
void SettingsData::storeChooseWhichPlayer(int value) { Save(kChooseWhichPlayer, value, chooseWhichPlayer); }

bool SettingsData::readNumberOfGames() { return Read(kNumberOfGames, 1, is4vs4) > 0; }
void SettingsData::saveNumberOfGames(int value) { Save(kNumberOfGames, value, is4vs4); }

bool SettingsData::readNumberOfSets() { return Read(kNumberOfSets, 1, is3sets) > 0; }
void SettingsData::saveNumberOfSets(int value) { Save(kNumberOfSets, value, is3sets); }

bool SettingsData::readIsTieBreak() { return Read(kTieBreak, 1, isTieBreak) > 0; }
void SettingsData::saveIsTieBreak(int value) { Save(kTieBreak, value, isTieBreak); }

int SettingsData::readNumberOfCourt() { return ReadIndex(kCourt, CatalogueCounts::kCourts, currentCourtNumber); }
void SettingsData::saveNumberOfCourt(int value) { Save(kCourt, value, currentCourtNumber); }

int SettingsData::readCurrentAINumber() { return ReadIndex(kAINumber, CatalogueCounts::kRoster, AInumber); }
void SettingsData::saveCurrentAIDressNumber(int value) { Save(kAINumber, value, AInumber); }

int SettingsData::readWorldTourMode() {
    return ReadIndex(kWorldTourMode, CatalogueCounts::kWorldTours, choosedWorldTourNumber);
}
void SettingsData::saveWorldTourMode(int value) { Save(kWorldTourMode, value, choosedWorldTourNumber); }

int SettingsData::readPlayerSumCoin() { return Read(kCoins, kDefaultCoins, playerSumCoin); }
void SettingsData::storePlayerSumCoin(int value) { Save(kCoins, value, playerSumCoin); }
// The flush commits everything still waiting, not just the coins: after saveSound(-1),
// savePlayerSumCoin(500) writes both to the file.
void SettingsData::savePlayerSumCoin(int value) {
    storePlayerSumCoin(value);
    SavedValues::Flush();
}

int SettingsData::readPlayerSumSocre() { return Read(kPlayerScores, 0, playerCurrentScores); }
void SettingsData::storePlayerSumSocre(int value) { Save(kPlayerScores, value, playerCurrentScores); }
// Flushes like the coin save, so a caller changing both values gets two transactions unless it
// uses the store variants and flushes once.
void SettingsData::savePlayerSumSocre(int value) {
    storePlayerSumSocre(value);
    SavedValues::Flush();
}

}  // namespace game
