/*
 * Saves a character, an outfit and ownership records for each case, runs
 * Store::SetPlayerDifficulty and compares the speed and force bonuses it leaves in static fields.
 * An item counts when it is in the outfit and its record says it was bought. The outfit stores
 * clothes as a texture number while the records use the store item number, so the two have to be
 * mapped before they can be matched.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/GameData.h"
#include "game/data/SavedDataTest.h"
#include "game/physics/ShotInputs.h"
#include "game/players/AIPlayerDifficulty.h"
#include "game/store/Store.h"

namespace game {
namespace {

// An ownership record: key base ("MAN_STORE_RACKET"), item, state.
struct Owned {
    const char* list;
    int item;
    // 1 (bought) and 2 (bought and worn) both earn the bonus; 0, an item of the character's own
    // look, earns none.
    int state;
};

struct BonusCase {
    const char* name;
    bool boy;
    std::vector<int> dress;  // the played model's slots
    std::vector<Owned> owned;
    float speed;
    float force;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class EquipmentBonus : public test::SavedDataTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(EquipmentBonus, CountsOnlyBoughtItemsInTheOutfit) {
    const BonusCase& c = GetParam();
    GameData::saveIsBoyPlaying(c.boy ? 1 : -1);
    const char* slotKey = c.boy ? "player address_" : "girl dress_";
    // Keys end in the slot number, so the male racket slot is "player address_10"; writing them
    // raw lets a case save a number that no item has.
    for (size_t s = 0; s < c.dress.size(); ++s) store().SetInt(slotKey + std::to_string(s), c.dress[s]);
    for (const Owned& o : c.owned) store().SetInt(o.list + std::to_string(o.item), o.state);
    // A bonus left from an earlier match never survives.
    AIPlayerDifficulty::playerAddSpeed = AIPlayerDifficulty::playerAddForce = 0.9f;

    Store::SetPlayerDifficulty();

    EXPECT_NEAR(AIPlayerDifficulty::playerAddSpeed, c.speed, 1e-6f);
    EXPECT_NEAR(AIPlayerDifficulty::playerAddForce, c.force, 1e-6f);
    // The same force must reach the shot inputs too.
    EXPECT_NEAR(ShotInputs::playerAddForce, c.force, 1e-6f);
}

// Slot 0 holds the skin and slot 4 the face; the clothes (1), cap (5), scarf (6) and racket (10)
// are all empty.
const std::vector<int> kManNothing = {1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1};

// Texture 7 is clothes item 5, worth 0.375 speed, and racket 6 is worth 0.375 force. The girl's
// full outfit adds clothes 0.375 and scarf 0.225 for speed, cap 0.225 and racket 0.375 for force.
// BadSavedSlots owns item 0 of three lists, so a bad slot read as item 0 would show up as a bonus.
INSTANTIATE_TEST_SUITE_P(
    Outfits, EquipmentBonus,
    testing::Values(
        BonusCase{"BoughtRacketAndClothes", true, {1, 7, -1, 0, 0, -1, -1, 0, -1, -1, 6},
                  {{"MAN_STORE_RACKET", 6, 2}, {"MAN_STORE_CLOTHES", 5, 2}}, 0.375f, 0.375f},
        BonusCase{"BoughtButNotMarkedWorn", true, {1, 7, -1, 0, 0, -1, -1, 0, -1, -1, 6},
                  {{"MAN_STORE_RACKET", 6, 1}, {"MAN_STORE_CLOTHES", 5, 1}}, 0.375f, 0.375f},
        BonusCase{"OwnLookGivesNothing", true, {1, 7, -1, 0, 0, 0, -1, 0, -1, -1, 0},
                  {{"MAN_STORE_CLOTHES", 5, 0}, {"MAN_STORE_RACKET", 0, 0}, {"MAN_STORE_CAP", 0, 0}}, 0.f, 0.f},
        BonusCase{"WornButNeverBought", true, {1, 7, -1, 0, 0, 3, 3, 0, -1, -1, 6}, {}, 0.f, 0.f},
        BonusCase{"CapAndScarfItemOne", true, {1, -1, -1, -1, 0, 1, 1, -1, -1, -1, -1},
                  {{"MAN_STORE_CAP", 1, 2}, {"MAN_STORE_SCARF", 1, 2}}, 0.09f, 0.08f},
        BonusCase{"BoughtItemsNotInTheOutfit", true, kManNothing,
                  {{"MAN_STORE_RACKET", 6, 1}, {"MAN_STORE_CAP", 2, 1}, {"MAN_STORE_CLOTHES", 0, 1}}, 0.f, 0.f},
        BonusCase{"EverySlotEmpty", true, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                  {{"MAN_STORE_RACKET", 0, 2}}, 0.f, 0.f},
        // Male clothes textures 0 and 1 are both store item 0.
        BonusCase{"MaleSkinVersionOfAnItem", true, {0, 1, -1, -1, 1, -1, -1, -1, -1, -1, -1},
                  {{"MAN_STORE_CLOTHES", 0, 2}}, 0.075f, 0.f},
        // The female clothes texture 8 is store item 0.
        BonusCase{"GirlTextureEightIsItemZero", false, {1, 8, 1, -1, -1, 4, -1}, {{"GIRL_STORE_CLOTHES", 0, 2}},
                  0.075f, 0.f},
        BonusCase{"GirlFullOutfit", false, {1, 14, 1, 5, 6, 4, 6},
                  {{"GIRL_STORE_CLOTHES", 4, 2},
                   {"GIRL_STORE_CAP", 5, 2},
                   {"GIRL_STORE_SCARF", 6, 2},
                   {"GIRL_STORE_RACKET", 6, 2}},
                  0.375f + 0.225f, 0.225f + 0.375f},
        // The male records do not dress the female model.
        BonusCase{"OtherCharactersItemsDoNotCount", false, {1, 13, 1, -1, -1, 4, 3},
                  {{"MAN_STORE_RACKET", 3, 2}, {"MAN_STORE_CLOTHES", 4, 2}}, 0.f, 0.f},
        // Saved slots that name no item (a damaged file) give nothing and never index past a table.
        BonusCase{"BadSavedSlots", true, {1, 99, -1, 0, 0, 7, -5, 0, -1, -1, 1000},
                  {{"MAN_STORE_RACKET", 0, 2}, {"MAN_STORE_CAP", 0, 2}, {"MAN_STORE_CLOTHES", 0, 2}}, 0.f, 0.f}),
    [](const testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
