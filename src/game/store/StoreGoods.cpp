/*
 * Joins Store's constant tables with the records in GameData to describe the items of one
 * category, and writes purchases and worn items back. Callers name an item by model, category and
 * index; an unknown category gives 0, an empty result, NOT or no change. Buying and wearing stay
 * separate: SaveBought touches only the ownership list and Wear only the outfit. Wear does not
 * look at ownership, so a caller that cares must ask IsBought first.
 */
#include "game/store/StoreGoods.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameData.h"
#include "game/store/Store.h"

namespace game {
namespace {

// Serves prices and labels alike: outside the table the empty braces give 0 for an int and an
// empty view for text.
template <class Table>
auto At(const Table& table, int index) -> typename Table::value_type {
    if (index < 0 || index >= static_cast<int>(table.size())) return {};
    return table[static_cast<size_t>(index)];
}

// An unknown category counts 0 items, so no index passes. PicturePath and Wear rely on this when
// their default branches handle only the remaining known categories.
bool InRange(bool boy, int part, int index) { return index >= 0 && index < StoreGoods::Count(boy, part); }

// The clothes texture of a male item for a skin.
int ManClothesTexture(int item, int skin) {
    // Items 0 and 1 have a texture per skin, later ones a single texture. Item 1 with skin 0 reads
    // AI_Man_Clothes[1][0], while item 4 ignores the skin. The item is not checked here, so
    // callers must do it first.
    if (item >= 2) return Store::AI_Man_Picture_to_clothes[static_cast<size_t>(item)];
    return Store::AI_Man_Clothes[static_cast<size_t>(item)][skin == 1 ? 1 : 0];
}

int GirlClothesTexture(int item, int skin) {
    // A skin outside the map's columns, negative included, falls back to column 0; the item must
    // already be in range.
    const int s = skin >= 0 && skin < Store::GIRL_ARMS_AND_LEGS ? skin : 0;
    return Store::AI_Girl_picture_to_clothes[static_cast<size_t>(item)][static_cast<size_t>(s)];
}

}  // namespace

int StoreGoods::Count(bool boy, int part) {
    switch (part) {
        case RACKET: return Store::RACKET_NUMBER;
        case CLOTHES: return boy ? Store::kManClothesItems : Store::kGirlClothesItems;
        case CAP:
        case SCARF: return Store::CAP_NUMBER;
        default: return 0;
    }
}

int StoreGoods::Price(bool boy, int part, int index) {
    switch (part) {
        case RACKET: return At(Store::racketCost, index);
        case CLOTHES: return boy ? At(Store::manClothesCost, index) : At(Store::girlClothesCost, index);
        case CAP: return At(Store::capCost, index);
        case SCARF: return At(Store::scarfCost, index);
        default: return 0;
    }
}

std::string_view StoreGoods::Label(bool boy, int part, int index) {
    switch (part) {
        case RACKET: return At(Store::racketAddForceStr, index);
        case CLOTHES: return boy ? At(Store::manAddSpeedStr, index) : At(Store::girlAddSpeedStr, index);
        case CAP: return At(Store::capAddForceStr, index);
        case SCARF: return At(Store::scarfAddSpeedStr, index);
        default: return {};
    }
}

std::string_view StoreGoods::PicturePath(bool boy, int part, int index) {
    if (!InRange(boy, part, index)) return {};
    switch (part) {
        case RACKET: return Store::racket[static_cast<size_t>(index)];
        case CLOTHES:
            // The skin is fixed at 1, so a tile's picture does not depend on the player's own
            // skin.
            return boy ? Store::clothes[static_cast<size_t>(ManClothesTexture(index, 1))]
                       : Store::girlClothes[static_cast<size_t>(GirlClothesTexture(index, 1))];
        // Reached by caps and scarves; a scarf shows the cap texture of the same index, though in
        // its own picture slot.
        default: return Store::cap[static_cast<size_t>(index)];
    }
}

eng::UiImage* StoreGoods::ShowPictureSlot(const PictureSlots& slots, bool boy, int part) {
    // The size serves as "none": no slot number equals 5, so an unknown category turns every slot
    // off.
    size_t shown = slots.size();
    switch (part) {
        case RACKET: shown = 0; break;
        case CAP: shown = 1; break;
        case SCARF: shown = 2; break;
        case CLOTHES: shown = boy ? 3 : 4; break;
        default: break;
    }
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->gameObject().SetActive(i == shown);
    return shown < slots.size() ? slots[shown] : nullptr;
}

std::span<int> StoreGoods::Ownership(bool boy, int part) {
    switch (part) {
        // The explicit span gives both branches one type, which clothes need because their lists
        // differ in length. The span points into GameData's own list, so a write through it
        // changes the record directly, without saving.
        case RACKET: return boy ? std::span<int>(GameData::readManRacketEquip()) : GameData::readGirlRacketEquip();
        case CLOTHES: return boy ? std::span<int>(GameData::readManClothesEquip()) : GameData::readGirlClothesEquip();
        case CAP: return boy ? std::span<int>(GameData::readManCapEquip()) : GameData::readGirlCapEquip();
        case SCARF: return boy ? std::span<int>(GameData::readManScarfEquip()) : GameData::readGirlScarfEquip();
        default: return {};
    }
}

void StoreGoods::SaveBought(bool boy, int part, int index) {
    // A purchase records 1 (bought), never 2 (bought and worn).
    constexpr int kBought = 1;
    switch (part) {
        case RACKET: boy ? GameData::saveManRacketEquip(index, kBought) : GameData::saveGirlRacketEquip(index, kBought); break;
        case CLOTHES:
            boy ? GameData::saveManClothesEquip(index, kBought) : GameData::saveGirlClothesEquip(index, kBought);
            break;
        case CAP: boy ? GameData::saveManCapEquip(index, kBought) : GameData::saveGirlCapEquip(index, kBought); break;
        case SCARF: boy ? GameData::saveManScarfEquip(index, kBought) : GameData::saveGirlScarfEquip(index, kBought); break;
        default: break;
    }
}

bool StoreGoods::IsBought(bool boy, int part, int index) {
    const std::span<int> own = Ownership(boy, part);
    // Own look (0) does not count as bought, so such an item can still be purchased. That matters
    // for play, since Store gives a bonus only for 1 and 2.
    return index >= 0 && index < static_cast<int>(own.size()) && own[static_cast<size_t>(index)] >= 1;
}

int StoreGoods::WornItem(bool boy, int part) {
    if (boy) {
        const auto& d = GameData::readBoyPlayerCurrentDress();
        switch (part) {
            case RACKET: return d[10];
            // Slot 1 holds a clothes texture, so it is mapped back to its item; the other slots
            // hold the item index itself. The sign is tested first because a negative value cannot
            // index the map.
            case CLOTHES: return d[1] < 0 ? Store::NOT : Store::AI_Man_clothes_to_Picture[static_cast<size_t>(d[1])];
            case CAP: return d[5];
            case SCARF: return d[6];
            default: return Store::NOT;
        }
    }
    const auto& d = GameData::readGirlPlayerCurrentDress();
    switch (part) {
        case RACKET: return d[6];
        case CLOTHES: return d[1] < 0 ? Store::NOT : Store::AI_Girl_clothes_to_picture[static_cast<size_t>(d[1])];
        case CAP: return d[3];
        case SCARF: return d[4];
        default: return Store::NOT;
    }
}

void StoreGoods::Wear(bool boy, int part, int index) {
    // Also means that -1 cannot be used to take an item off.
    if (!InRange(boy, part, index)) return;
    if (boy) {
        // A copy is edited and saved whole, so the slots of other categories keep their values.
        auto d = GameData::readBoyPlayerCurrentDress();
        switch (part) {
            case RACKET: d[10] = index; break;
            case CLOTHES:
                // The texture is chosen for the skin in slot 0, so the same item can be stored as
                // different numbers for different skins.
                d[1] = ManClothesTexture(index, d[0]);
                // Slot 3 follows the clothes: entry 0 for items 2 and up, NOT for items 0 and 1.
                // Setting only slot 1 would leave it matching the previous clothes.
                d[3] = index >= 2 ? 0 : Store::NOT;
                break;
            case CAP: d[5] = index; break;
            default: d[6] = index; break;
        }
        GameData::saveBoyPlayerCurrentDress(d);
    } else {
        auto d = GameData::readGirlPlayerCurrentDress();
        switch (part) {
            case RACKET: d[6] = index; break;
            case CLOTHES: d[1] = GirlClothesTexture(index, d[0]); break;
            case CAP: d[3] = index; break;
            default: d[4] = index; break;
        }
        GameData::saveGirlPlayerCurrentDress(d);
    }
    GameData::Save();  // on disk at once, as the purchase before it: a crash must not take it off
}

}  // namespace game
