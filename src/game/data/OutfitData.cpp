/*
 * Keeps the look of the male and female characters, the ownership of their store items and a few
 * progress flags as static mirrors of saved values. The eight ownership lists share one table, and
 * their public functions pass a list's id to ReadEquip, SaveEquip or TakeOff. Reads reload a
 * mirror and return a reference to it; an item save steps on from what the mirror holds, so its
 * list has to be read first. Dressing in a roster look stores the look, takes off worn items, then
 * marks the look's own.
 */
#include "game/data/OutfitData.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/data/KeyList.h"
#include "game/data/SaturatingAdd.h"
#include "game/data/SavedValues.h"
#include "game/data/OutfitCatalogue.h"

namespace game {
namespace {

using O = OutfitData;
using Catalogue = OutfitCatalogue;

// One ownership list: its key base, its mirror, its defaults.
struct Category {
    std::string_view base;
    std::span<int> mirror;
    std::span<const int> defaults;
};
// The values index kCategories and the key lists made from it, so their order must match the
// table's rows.
enum CategoryId : int {
    kManRacket, kManCap, kManScarf, kManClothes, kGirlRacket, kGirlCap, kGirlScarf, kGirlClothes, kCategoryCount
};
const std::array<Category, kCategoryCount> kCategories = {{
    {"MAN_STORE_RACKET", O::man_store_racket, O::MAN_STORE_RACKET_DEFAULT_VALUE},
    {"MAN_STORE_CAP", O::man_store_cap, O::MAN_STORE_CAP_DEFAULT_VALUE},
    {"MAN_STORE_SCARF", O::man_store_scarf, O::MAN_STORE_SCARF_DEFAULT_VALUE},
    {"MAN_STORE_CLOTHES", O::man_store_clothes, O::MAN_STORE_CLOTHES_DEFAULT_VALUE},
    {"GIRL_STORE_RACKET", O::girl_store_racket, O::GIRL_STORE_RACKET_DEFAULT_VALUE},
    {"GIRL_STORE_CAP", O::girl_store_cap, O::GIRL_STORE_CAP_DEFAULT_VALUE},
    {"GIRL_STORE_SCARF", O::girl_store_scarf, O::GIRL_STORE_SCARF_DEFAULT_VALUE},
    {"GIRL_STORE_CLOTHES", O::girl_store_clothes, O::GIRL_STORE_CLOTHES_DEFAULT_VALUE},
}};

// Builds the key lists on the first call, in table order so that an id finds its own list. The
// references handed out stay valid because the vector is not changed afterwards.
const KeyList& CategoryKeys(CategoryId id) {
    static const std::vector<KeyList> lists = [] {
        std::vector<KeyList> made;
        for (const Category& c : kCategories) made.emplace_back(c.base, static_cast<int>(c.mirror.size()));
        return made;
    }();
    return lists[id];
}

// Existing saves are stored under this key base; with another spelling they would not be found and
// the look would read as its defaults.
const KeyList& ManDressKeys() {
    static const KeyList keys("player address_", static_cast<int>(O::PLAYER_DEFAULT_DRESS.size()));
    return keys;
}
const KeyList& GirlDressKeys() {
    static const KeyList keys("girl dress_", static_cast<int>(O::PLAYER_GIRL_DRESS_DEFAULT_VALUE.size()));
    return keys;
}

constexpr std::string_view kGameCounter = "SUM_PLAYING_GAME_NUMBER_NAME";
constexpr std::string_view kFirstPlayGame = "IS_FIRST_PLAY_GAME";
constexpr int kAnyValue = 0;  // a slot shown whatever its value (sleeves, collar)

// The length of the catalogue table each slot indexes.
constexpr O::ManDress kManSlotTables = {
    Catalogue::ARMS_AND_LEGS_NUMBER, Catalogue::CLOTHES_NUMBER, kAnyValue,             kAnyValue,
    Catalogue::FACES_NUMBER,         Catalogue::CAP_NUMBER,     Catalogue::CAP_NUMBER, Catalogue::HAIR_NUMBER,
    Catalogue::HAIR_NUMBER,          Catalogue::HAIR_NUMBER,    Catalogue::RACKET_NUMBER};
constexpr O::GirlDress kGirlSlotTables = {Catalogue::GIRL_ARMS_AND_LEGS, Catalogue::GIRL_CLOTHES_NUMBER,
                                          Catalogue::GIRL_HAIR_NUMBER,   Catalogue::CAP_NUMBER,
                                          Catalogue::CAP_NUMBER,         Catalogue::GILR_FACES_NUMBER,
                                          Catalogue::RACKET_NUMBER};

// A checked slot accepts NOT up to the table length less one: male slot 1 has 8 clothes, so -1 to
// 7 pass and a saved 9 reads as the default 7. A length of 0 can stand for "unchecked" because the
// real lengths are above zero.
void ReadDress(const KeyList& keys, std::span<int> mirror, std::span<const int> defaults,
               std::span<const int> tables) {
    for (size_t s = 0; s < mirror.size(); ++s) {
        const std::string& key = keys[static_cast<int>(s)];
        mirror[s] = tables[s] == kAnyValue ? SavedValues::ReadInt(key, defaults[s])
                                           : SavedValues::ReadInRange(key, defaults[s], Catalogue::NOT, tables[s] - 1);
    }
}

// Other values than -1 to 2 read as the default, so the mirror holds just the states SaveEquip and
// TakeOff tell apart.
void ReadEquip(CategoryId id) {
    const KeyList& keys = CategoryKeys(id);
    const Category& c = kCategories[id];
    for (int i = 0; i < keys.size(); ++i) {
        const size_t at = static_cast<size_t>(i);
        c.mirror[at] = SavedValues::ReadInRange(keys[i], c.defaults[at], -1, 2);
    }
}

// Moves one item on from its state in the mirror, not in the store. A bought item (1) becomes worn
// (2) whatever is asked; a worn one returns to 1 only when buyOrEquip is 1; at -1 or 0 the item
// takes buyOrEquip unchecked. Marking a roster item with 0 thus turns -1 into 0 but 1 into 2,
// which keeps the purchase.
bool SaveEquip(CategoryId id, int index, int buyOrEquip) {
    std::span<int> mirror = kCategories[id].mirror;
    // WearOwnItems relies on this: an empty slot's -1 ends here with nothing written.
    if (index < 0 || index >= static_cast<int>(mirror.size())) return false;
    int& entry = mirror[static_cast<size_t>(index)];
    if (entry == 1) entry = 2;
    else if (entry == 2) entry = buyOrEquip == 1 ? 1 : 2;
    else entry = buyOrEquip;
    SavedValues::WriteInt(CategoryKeys(id)[index], entry);
    return true;
}

// Takes off the first worn item: the slot's own one is given up, a bought
// one stays owned. Entries before it are written back as they are.
void TakeOff(CategoryId id) {
    // The reload makes the search, and later steps on this list, start from the saved states. With
    // -1, 1, 2 the third entry becomes 1 and the loop ends there.
    ReadEquip(id);
    std::span<int> mirror = kCategories[id].mirror;
    for (int i = 0; i < static_cast<int>(mirror.size()); ++i) {
        int entry = mirror[static_cast<size_t>(i)];
        if (entry == 0) {
            SaveEquip(id, i, -1);
            return;
        }
        if (entry == 2) {
            SaveEquip(id, i, 1);
            return;
        }
        SavedValues::WriteInt(CategoryKeys(id)[i], entry);
    }
}

// Marks the roster look's own items as worn (an item of -1 changes nothing).
void WearOwnItems(std::initializer_list<std::pair<CategoryId, int>> items) {
    for (auto [id, item] : items) SaveEquip(id, item, 0);
}

bool ValidRosterSlot(int w) {
    if (w >= 0 && w < Catalogue::kCharacters) return true;
    eng::Log::Warning("roster slot " + std::to_string(w) + " has no look; outfit left as it is");
    return false;
}

}  // namespace

O::ManDress O::PlayerCurrentAddress;
O::GirlDress O::playerGirlCurrentDress;
O::Seven O::man_store_racket, O::man_store_cap, O::man_store_scarf;
O::ManClothes O::man_store_clothes;
O::Seven O::girl_store_racket, O::girl_store_cap, O::girl_store_scarf;
O::GirlClothes O::girl_store_clothes;
int O::hasTranning;
int O::sumPlayingGameNumber;
bool O::hasShow;
int O::isFirstPlayGame;
int O::trainingStep;

// The initial values now, and again before each test.
static const bool kRegistered = (O::ResetStatics(), eng::RegisterStaticReset(&O::ResetStatics));

// Changes memory only, so saved progress stays. It first runs during start-up through kRegistered,
// which is defined below kCategories so that the table is ready to be walked.
void O::ResetStatics() {
    PlayerCurrentAddress = PLAYER_DEFAULT_DRESS;
    playerGirlCurrentDress = PLAYER_GIRL_DRESS_DEFAULT_VALUE;
    for (const Category& c : kCategories) std::fill(c.mirror.begin(), c.mirror.end(), -1);
    hasTranning = HAS_TRANNING_DEFAULT_VALUE;
    sumPlayingGameNumber = 0;
    hasShow = false;
    isFirstPlayGame = 1;
}

// The reference is to the shared mirror: changes made through it reach the store only with a save,
// and the next read overwrites them.
O::ManDress& O::readBoyPlayerCurrentDress() {
    ReadDress(ManDressKeys(), PlayerCurrentAddress, PLAYER_DEFAULT_DRESS, kManSlotTables);
    return PlayerCurrentAddress;
}

O::GirlDress& O::readGirlPlayerCurrentDress() {
    ReadDress(GirlDressKeys(), playerGirlCurrentDress, PLAYER_GIRL_DRESS_DEFAULT_VALUE, kGirlSlotTables);
    return playerGirlCurrentDress;
}

// Nothing is range checked here; a value outside its table stays in the mirror until the next read
// replaces it.
void O::saveBoyPlayerCurrentDress(const ManDress& currentDress) {
    PlayerCurrentAddress = currentDress;
    SavedValues::WriteList(ManDressKeys(), PlayerCurrentAddress);
}

void O::saveGirlPlayerCurrentDress(const GirlDress& currentDress) {
    playerGirlCurrentDress = currentDress;
    SavedValues::WriteList(GirlDressKeys(), playerGirlCurrentDress);
}

void O::saveBoyPlayerCurrentDress(int w) {
    if (!ValidRosterSlot(w)) return;
    const Catalogue::ManOutfit& look = Catalogue::AI_Body_limb[static_cast<size_t>(w)];
    saveBoyPlayerCurrentDress(look);
    // Has to come before WearOwnItems, or it would take off the items just marked. It reloads the
    // male and female lists alike, so the marking starts from saved states.
    ResetAllEquipmentForResetData();
    // Slot 1 holds a texture, one per skin, while the store counts items, hence the map; racket,
    // cap and scarf values are item indexes already. Roster slot 0 has texture 7, which gives item
    // 5, racket 0, cap 0 and scarf -1, which is skipped. The test keeps NOT from being used as an
    // index.
    const int clothes =
        look[1] >= 0 ? Catalogue::AI_Man_clothes_to_Picture[static_cast<size_t>(look[1])] : Catalogue::NOT;
    WearOwnItems({{kManClothes, clothes}, {kManRacket, look[10]}, {kManCap, look[5]}, {kManScarf, look[6]}});
}

void O::saveGirlPlayerCurrentDress(int w) {
    if (!ValidRosterSlot(w)) return;
    const Catalogue::GirlOutfit& look = Catalogue::AI_girl_limb[static_cast<size_t>(w)];
    saveGirlPlayerCurrentDress(look);
    ResetAllEquipmentForResetData();
    // Female items have three textures each, one per skin: roster slot 0 wears texture 3, which is
    // item 1.
    const int clothes =
        look[1] >= 0 ? Catalogue::AI_Girl_clothes_to_picture[static_cast<size_t>(look[1])] : Catalogue::NOT;
    WearOwnItems({{kGirlClothes, clothes}, {kGirlRacket, look[6]}, {kGirlCap, look[3]}, {kGirlScarf, look[4]}});
}

O::Seven& O::readManRacketEquip() {
    ReadEquip(kManRacket);
    return man_store_racket;
}
O::Seven& O::readManCapEquip() {
    ReadEquip(kManCap);
    return man_store_cap;
}
O::Seven& O::readManScarfEquip() {
    ReadEquip(kManScarf);
    return man_store_scarf;
}
O::ManClothes& O::readManClothesEquip() {
    ReadEquip(kManClothes);
    return man_store_clothes;
}
O::Seven& O::readGirlRacketEquip() {
    ReadEquip(kGirlRacket);
    return girl_store_racket;
}
O::Seven& O::readGirlCapEquip() {
    ReadEquip(kGirlCap);
    return girl_store_cap;
}
O::Seven& O::readGirlScarfEquip() {
    ReadEquip(kGirlScarf);
    return girl_store_scarf;
}
O::GirlClothes& O::readGirlClothesEquip() {
    ReadEquip(kGirlClothes);
    return girl_store_clothes;
}

bool O::saveManRacketEquip(int index, int buyOrEquip) { return SaveEquip(kManRacket, index, buyOrEquip); }
bool O::saveManCapEquip(int index, int buyOrEquip) { return SaveEquip(kManCap, index, buyOrEquip); }
bool O::saveManScarfEquip(int index, int buyOrEquip) { return SaveEquip(kManScarf, index, buyOrEquip); }
bool O::saveManClothesEquip(int index, int buyOrEquip) { return SaveEquip(kManClothes, index, buyOrEquip); }
bool O::saveGirlRacketEquip(int index, int buyOrEquip) { return SaveEquip(kGirlRacket, index, buyOrEquip); }
bool O::saveGirlCapEquip(int index, int buyOrEquip) { return SaveEquip(kGirlCap, index, buyOrEquip); }
bool O::saveGirlScarfEquip(int index, int buyOrEquip) { return SaveEquip(kGirlScarf, index, buyOrEquip); }
bool O::saveGirlClothesEquip(int index, int buyOrEquip) { return SaveEquip(kGirlClothes, index, buyOrEquip); }

void O::ResetManRacketEquip() { TakeOff(kManRacket); }
void O::ResetManCapEquip() { TakeOff(kManCap); }
void O::ResetManScarfEquip() { TakeOff(kManScarf); }
void O::ResetManClothesEquip() { TakeOff(kManClothes); }
void O::ResetGirlRacketEquip() { TakeOff(kGirlRacket); }
void O::ResetGirlCapEquip() { TakeOff(kGirlCap); }
void O::ResetGirlScarfEquip() { TakeOff(kGirlScarf); }
void O::ResetGirlClothesEquip() { TakeOff(kGirlClothes); }

// A worn item that was bought stays owned at 1 and a roster look's own one falls to -1, whereas
// ResetAllEquipment wipes purchases too.
void O::ResetAllEquipmentForResetData() {
    for (CategoryId id : {kGirlCap, kGirlClothes, kGirlRacket, kGirlScarf, kManCap, kManClothes, kManRacket, kManScarf})
        TakeOff(id);
}

void O::ResetAllEquipment() {
    for (CategoryId id : {kManClothes, kManRacket, kManCap, kManScarf, kGirlClothes, kGirlRacket, kGirlCap, kGirlScarf}) {
        const Category& c = kCategories[id];
        std::copy(c.defaults.begin(), c.defaults.end(), c.mirror.begin());
        SavedValues::WriteList(CategoryKeys(id), c.mirror);
    }
}

bool O::readHasTranning() { return SavedValues::ReadInt(HAS_TRANNING, HAS_TRANNING_DEFAULT_VALUE) > 0; }

void O::saveHasTrainning(bool hasBool) {
    SavedValues::WriteInt(HAS_TRANNING, hasBool ? 1 : -1);
    if (!hasBool) trainingStep = 0;
}

// The comparison gives a bool and so picks the overload above; passing the int itself would call
// this function again.
void O::saveHasTrainning(int hasInt) { saveHasTrainning(hasInt > 0); }

bool O::readIsFirstPlayGame() {
    isFirstPlayGame = SavedValues::ReadInt(kFirstPlayGame, 1);
    return isFirstPlayGame == 1;
}

void O::saveIsFirstPlayGame(bool isFirst) {
    isFirstPlayGame = isFirst ? 1 : 0;
    SavedValues::WriteInt(kFirstPlayGame, isFirstPlayGame);
}

void O::savePlayingGameNumberGame() {
    hasShow = false;
    // Counts on from the mirror, which readShouldShowFullScreenSmall loads. From 2 the sum is 3
    // and wraps to 0, which makes a show due; a loaded INT_MAX stays at the limit instead of
    // overflowing.
    sumPlayingGameNumber = SaturatingAdd(sumPlayingGameNumber, 1) % 3;
    SavedValues::WriteInt(kGameCounter, sumPlayingGameNumber);
}

// Asking uses up the answer: the first true sets hasShow, which blocks further ones until
// savePlayingGameNumberGame clears it.
bool O::readShouldShowFullScreenSmall() {
    sumPlayingGameNumber = SavedValues::ReadInt(kGameCounter, 0);
    if (sumPlayingGameNumber % 3 != 0 || hasShow) return false;
    hasShow = true;
    return true;
}

}  // namespace game
