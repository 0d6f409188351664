/*
 * Turns the player's saved outfit into match bonuses and builds texture paths from the catalogue.
 * SetPlayerDifficulty reads the played model's outfit, converts its clothes texture to a store
 * item, and sums the bonuses of the items that were bought. Clothes and scarf add speed; cap and
 * racket add force.
 */
#include "game/store/Store.h"

#include "engine/core/CheckedIndex.h"
#include "game/data/GameData.h"
#include "game/physics/ShotInputs.h"
#include "game/players/AIPlayerDifficulty.h"
#include "game/players/AIPlayerInfo.h"

namespace game {
namespace {

// The bonus of the item a slot shows, counted only when the item was bought
// (1 bought, 2 bought and worn); the chosen character's own items (0) give
// nothing. A slot value that names no item gives nothing either.
template <size_t N, size_t M>
float BoughtBonus(int item, const std::array<int, N>& owned, const std::array<float, M>& bonus, const char* what) {
    // One checked index reads both tables, so they must have the same length.
    static_assert(N == M);
    // NOT is an ordinary value for an empty slot, so it leaves before the range check.
    if (item == Store::NOT) return 0.f;
    int i = eng::CheckedIndex(item, static_cast<int>(N), Store::NOT, what);
    if (i == Store::NOT) return 0.f;
    return owned[i] == 1 || owned[i] == 2 ? bonus[i] : 0.f;
}

// The store item of a clothes texture, or NOT.
template <size_t N>
int ClothesItem(int texture, const std::array<int, N>& textureToItem) {
    if (texture == Store::NOT) return Store::NOT;
    int t = eng::CheckedIndex(texture, static_cast<int>(N), Store::NOT, "clothes texture");
    return t == Store::NOT ? Store::NOT : textureToItem[t];
}

}  // namespace

std::string Store::PortraitPath(bool boy, int character) {
    int k = AIPlayerInfo::CheckedSlot(character);
    std::string path(boy ? manFaceDir : girlFaceDir);
    // Portrait files count from 1: male character 0 gives "texture/players_res/man/1".
    path += std::to_string(k + 1);
    return path;
}

std::string_view Store::SlotPath(std::span<const std::string_view> table, int value) {
    if (value == NOT) return {};
    // Entry 0 is the fallback, so the table must not be empty.
    return table[eng::CheckedIndex(value, static_cast<int>(table.size()), 0, "outfit slot value")];
}

void Store::SetPlayerDifficulty() {
    // Sums start at 0 and are assigned at the end, so repeated calls do not pile up. A bought
    // racket 1 and cap 0 give a force of 0.15 + 0.045 = 0.195.
    float speed = 0.f, force = 0.f;
    if (GameData::readIsBoyPlaying()) {
        const auto& dress = GameData::readBoyPlayerCurrentDress();
        // Slot numbers differ per model: clothes, cap, scarf and racket are 1, 5, 6, 10 here and
        // 1, 3, 4, 6 for the female. StoreGoods::WornItem and Wear use the same numbers and must
        // change with these.
        speed += BoughtBonus(ClothesItem(dress[1], AI_Man_clothes_to_Picture), GameData::readManClothesEquip(),
                             manAddSpeed, "male clothes item");
        force += BoughtBonus(dress[5], GameData::readManCapEquip(), capAddForce, "male cap");
        speed += BoughtBonus(dress[6], GameData::readManScarfEquip(), scarfAddSpeed, "male scarf");
        force += BoughtBonus(dress[10], GameData::readManRacketEquip(), racketAddForce, "male racket");
    } else {
        const auto& dress = GameData::readGirlPlayerCurrentDress();
        speed += BoughtBonus(ClothesItem(dress[1], AI_Girl_clothes_to_picture), GameData::readGirlClothesEquip(),
                             girlAddSpeed, "female clothes item");
        force += BoughtBonus(dress[3], GameData::readGirlCapEquip(), capAddForce, "female cap");
        speed += BoughtBonus(dress[4], GameData::readGirlScarfEquip(), scarfAddSpeed, "female scarf");
        force += BoughtBonus(dress[6], GameData::readGirlRacketEquip(), racketAddForce, "female racket");
    }
    AIPlayerDifficulty::playerAddSpeed = speed;
    AIPlayerDifficulty::playerAddForce = force;
    // The force is kept in two places; both must be written together to stay equal.
    ShotInputs::playerAddForce = force;
}

}  // namespace game
