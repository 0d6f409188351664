/*
 * Fills the store grid for one category and keeps the tiles in step with what the player owns and
 * wears. Show replaces the old tiles with new ones from tempStoreItem, then ShowCurrentItemState
 * derives their states from Ownership and WornItem. Choosing a tile moves the frame and dresses
 * the preview model; pressing its button goes to DealWithButtonDown, which opens a window for
 * buying or wears the item. Show has to run first, because the other paths work on the tiles,
 * setNumber and currentShowPart it leaves behind.
 */
#include "game/store/StoreItemList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/store/ForBuyGoodWindow.h"
#include "game/store/StoreItem.h"
#include "game/store/UI_BuyCoin_Creator.h"
#include "game/store/model_girl.h"
#include "game/store/model_man.h"

namespace game {
namespace {

// The initialiser runs for its side effect: it hands ResetStatics to the engine during static
// initialisation.
const bool kRegistered = eng::RegisterStaticReset(&StoreItemList::ResetStatics);

using S = StoreItem;

// The chosen frame comes off (and goes on) without changing what the tile offers.
int WithoutFrame(int state) {
    // Only the three framed states change. A tile without a frame falls to default and keeps its
    // state, so running this over the whole grid is harmless.
    switch (state) {
        case S::NULL_HAVE_EQUIP: return S::NULL_NOT_EQUIP;
        case S::EQUIP_HAVE_EQUIP: return S::EQUIP_NOT_EQUIP;
        case S::BUY_HAVE_EQUIP: return S::BUY_NOT_EQUIP;
        default: return state;
    }
}
// The inverse of WithoutFrame: BUY_NOT_EQUIP becomes BUY_HAVE_EQUIP, so a framed tile still sells.
int WithFrame(int state) {
    switch (state) {
        case S::NULL_NOT_EQUIP: return S::NULL_HAVE_EQUIP;
        case S::EQUIP_NOT_EQUIP: return S::EQUIP_HAVE_EQUIP;
        case S::BUY_NOT_EQUIP: return S::BUY_HAVE_EQUIP;
        default: return state;
    }
}

// Entry i holds the path for item i. The entries are views, not copies, so the text behind
// PicturePath has to live as long as the tables.
template <size_t N>
std::array<std::string_view, N> Pictures(bool boy, int part) {
    std::array<std::string_view, N> pictures{};
    for (size_t i = 0; i < N; ++i) pictures[i] = StoreGoods::PicturePath(boy, part, static_cast<int>(i));
    return pictures;
}

}  // namespace

bool StoreItemList::isBoyPlaying = true;
// Rackets, caps and scarves use the boy's pictures for both characters; only clothes have a table
// for each.
const std::array<std::string_view, 7> StoreItemList::racketTexture = Pictures<7>(true, StoreGoods::RACKET);
const std::array<std::string_view, 7> StoreItemList::capTexture = Pictures<7>(true, StoreGoods::CAP);
const std::array<std::string_view, 7> StoreItemList::scarfTexture = Pictures<7>(true, StoreGoods::SCARF);
const std::array<std::string_view, 6> StoreItemList::manClothesTexture = Pictures<6>(true, StoreGoods::CLOTHES);
const std::array<std::string_view, 5> StoreItemList::girlClothesTexture = Pictures<5>(false, StoreGoods::CLOTHES);

std::string_view StoreItemList::TileTexture(bool boy, int part, int index) {
    const auto pick = [index](std::span<const std::string_view> table) {
        // An index outside the table gives an empty view instead of a read past the end. Clothes
        // index 5 is valid among the man's six pictures but comes back empty for the girl's five.
        return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)]
                                                                    : std::string_view();
    };
    switch (part) {
        case StoreGoods::RACKET: return pick(racketTexture);
        case StoreGoods::CAP: return pick(capTexture);
        case StoreGoods::SCARF: return pick(scarfTexture);
        // The two arrays differ in size and so in type; spelling one as a span gives the
        // conditional a common type.
        case StoreGoods::CLOTHES: return pick(boy ? std::span<const std::string_view>(manClothesTexture) : girlClothesTexture);
        default: return {};
    }
}

void StoreItemList::ResetStatics() { isBoyPlaying = true; }

// The bound is setNumber, not the size of the array, so callers may pass a clicked index or
// WornItem's result unchecked and get null when no tile was built for it.
StoreItem* StoreItemList::Tile(int index) const {
    if (index < 0 || index >= setNumber) return nullptr;
    return storeItemList[static_cast<size_t>(index)];
}

// Walks the whole array by reference, so the null reaches the slot itself and no pointer to a
// destroyed tile stays behind. With setNumber at 0, Tile returns null until new tiles are stored.
void StoreItemList::DestroyTiles() {
    for (StoreItem*& tile : storeItemList) {
        if (tile) eng::Destroy(&tile->gameObject());
        tile = nullptr;
    }
    setNumber = 0;
}

void StoreItemList::Show(int part, UI_BuyCoin_Creator* dialog) {
    // The part indexes the four-entry count tables below, so anything else is turned away before
    // the present tiles are touched.
    if (part < StoreGoods::RACKET || part > StoreGoods::SCARF) return;
    uiBuyCoin = dialog;
    DestroyTiles();
    currentShowPart = part;
    const bool boy = GameData::readIsBoyPlaying();
    // For clothes this gives 6 tiles for the man and 5 for the girl; the other categories give 7
    // for either.
    const int count = boy ? manClothesNumber[static_cast<size_t>(part)] : girlClothesNumber[static_cast<size_t>(part)];
    for (int i = 0; i < count && tempStoreItem && Itemparent; ++i) {
        StoreItem* tile = tempStoreItem(*Itemparent, i);
        // Stopping at the first failure keeps the filled slots contiguous from 0, which lets
        // setNumber serve as both the count and the bound for Tile.
        if (!tile) break;
        tile->gameObject().transform.localScale = glm::vec3(1.f);
        tile->index = i;
        tile->list = this;
        if (tile->objectChoosed) tile->objectChoosed->SetActive(false);
        if (tile->textCost) tile->textCost->text = GameRule::GetCoinString(StoreGoods::Price(boy, part, i));
        const std::string_view label = StoreGoods::Label(boy, part, i);
        if (tile->textAddForce) tile->textAddForce->text = std::string(label);
        if (!boy && part == StoreGoods::CLOTHES) eng::Log::Info("Store.girlAddSpeedStr[l];===" + std::string(label));
        if (eng::UiImage* picture = StoreGoods::ShowPictureSlot(tile->PictureSlots(), boy, part))
            picture->texture = eng::Assets<eng::Texture>::Load(TileTexture(boy, part, i));
        storeItemList[static_cast<size_t>(i)] = tile;
        setNumber = i + 1;
    }
    if (part == StoreGoods::RACKET || part == StoreGoods::CLOTHES) WalkPreview();
    // Must be set before the next call, which reads this static and not the saved choice;
    // otherwise the girl's tiles could be given the man's ownership.
    isBoyPlaying = boy;
    ShowCurrentItemState();
}

// Asks GameData which character is playing, because Show calls this before it updates
// isBoyPlaying.
void StoreItemList::WalkPreview() {
    if (GameData::readIsBoyPlaying()) {
        if (modelMan) modelMan->playAnimation(model_man::ANI_WALK);
    } else if (modelGirl) {
        modelGirl->playAnimation(model_girl::ANI_WALK);
    }
}

void StoreItemList::ShowCurrentItemState() {
    // As used below, -1 puts the item up for sale, 0 and 1 let it be put on, and 2 marks it as
    // worn.
    const std::span<int> own = StoreGoods::Ownership(isBoyPlaying, currentShowPart);
    if (isBoyPlaying && modelMan) modelMan->readDressAndOn();
    if (!isBoyPlaying && modelGirl) modelGirl->readDressAndOn();
    for (int i = 0; i < setNumber; ++i) {
        StoreItem* tile = Tile(i);
        if (!tile) continue;
        // Switched on for each tile first, since case 0 hides it and the same tiles may pass
        // through here again.
        tile->ShowAddForce(true);
        // An item past the end of the ownership data counts as -1, so it is offered for sale.
        switch (i < static_cast<int>(own.size()) ? own[static_cast<size_t>(i)] : -1) {
            case -1: tile->SetState(S::BUY_NOT_EQUIP); break;
            case 0:
                tile->SetState(S::EQUIP_NOT_EQUIP);
                tile->ShowAddForce(false);  // the chosen look's own item gives no bonus
                break;
            case 1: tile->SetState(S::EQUIP_NOT_EQUIP); break;
            case 2: tile->SetState(S::NULL_HAVE_EQUIP); break;
            default: break;
        }
    }
    // The worn item gets a second pass that overrides the state the loop gave it. Once a player
    // has been chosen it shows as worn whatever its ownership code.
    const int worn = StoreGoods::WornItem(isBoyPlaying, currentShowPart);
    StoreItem* wornTile = Tile(worn);
    // A tile that was found also proves that worn is not negative, so only the upper bound is
    // checked below.
    if (!wornTile) return;
    if (GameData::readHasChoosePlayer()) {
        wornTile->SetState(S::NULL_HAVE_EQUIP);
        return;
    }
    // A bought item is never offered for sale again, worn or not.
    const int owned = worn < static_cast<int>(own.size()) ? own[static_cast<size_t>(worn)] : -1;
    wornTile->SetState(owned == 2 ? S::NULL_HAVE_EQUIP : owned == 1 ? S::EQUIP_HAVE_EQUIP : S::BUY_HAVE_EQUIP);
}

// Clears the frame everywhere before setting the new one, so at most one tile carries it. If tile
// 2 is BUY_HAVE_EQUIP and tile 4 in EQUIP_NOT_EQUIP is chosen, they end as BUY_NOT_EQUIP and
// EQUIP_HAVE_EQUIP. Choosing the framed tile again takes the frame off and puts it back.
void StoreItemList::ShowChoosed(int index) {
    for (int i = 0; i < setNumber; ++i)
        if (StoreItem* tile = Tile(i)) tile->SetState(WithoutFrame(tile->currentItemState));
    if (StoreItem* tile = Tile(index)) tile->SetState(WithFrame(tile->currentItemState));
    ShowChooseWhichGood(index);
}

void StoreItemList::ShowChooseWhichGood(int index) { TryOn(index); }

// The saved choice picks the model and currentShowPart picks the dress call. The default branch
// means scarf, since Show admits no part beyond the four. Without the matching model nothing
// happens.
void StoreItemList::TryOn(int index) {
    const bool boy = GameData::readIsBoyPlaying();
    if (boy && modelMan) {
        switch (currentShowPart) {
            case StoreGoods::RACKET: modelMan->dressRacket(index); break;
            case StoreGoods::CLOTHES: modelMan->dressClothes(index); break;
            case StoreGoods::CAP: modelMan->dressCap(index); break;
            default: modelMan->dressScarf(index); break;
        }
    } else if (!boy && modelGirl) {
        switch (currentShowPart) {
            case StoreGoods::RACKET: modelGirl->dressRacket(index); break;
            case StoreGoods::CLOTHES: modelGirl->dressClothes(index); break;
            case StoreGoods::CAP: modelGirl->dressCap(index); break;
            default: modelGirl->dressScarf(index); break;
        }
    }
}

void StoreItemList::DealWithButtonDown(int index) {
    StoreItem* tile = Tile(index);
    if (!tile) return;
    const bool boy = GameData::readIsBoyPlaying();
    const int state = tile->currentItemState;
    if (state == S::BUY_NOT_EQUIP || state == S::BUY_HAVE_EQUIP) {
        // A tile can still show its buy state after the item was bought; the press is then
        // ignored.
        if (StoreGoods::IsBought(boy, currentShowPart, index)) return;
        const int price = StoreGoods::Price(boy, currentShowPart, index);
        // A balance equal to the price is enough: at a price of 500, 500 coins open the
        // confirmation and 499 open the coin dialog. No coins are taken here.
        if (GameData::readPlayerSumCoin() < price) {
            if (UI_BuyCoin_Creator* dialog = uiBuyCoin ? uiBuyCoin : UI_BuyCoin_Creator::instance) dialog->Show();
        } else if (forBuyGoodWindow) {
            forBuyGoodWindow->Show(currentShowPart, index, uiBuyCoin);
        }
        return;
    }
    // A worn item's tile has no button: only buy and wear tiles act.
    if (!tile->IsEquipState()) return;
    StoreGoods::Wear(boy, currentShowPart, index);
    TryOn(index);
    // The other tiles are adjusted in place. A NULL state marks the item worn until now, with or
    // without its frame because ShowChoosed may have removed it, so it can be put on again. A
    // framed sale tile just loses its frame.
    for (int i = 0; i < setNumber; ++i) {
        StoreItem* other = Tile(i);
        if (!other || i == index) continue;
        const int s = other->currentItemState;
        if (s == S::NULL_HAVE_EQUIP || s == S::NULL_NOT_EQUIP) other->SetState(S::EQUIP_NOT_EQUIP);
        else if (s == S::BUY_HAVE_EQUIP) other->SetState(S::BUY_NOT_EQUIP);
    }
    tile->SetState(S::NULL_HAVE_EQUIP);
}

void StoreItemList::OnClickItem_Choose(int index) { ShowChoosed(index); }
void StoreItemList::OnClickItem_Buy(int index) { DealWithButtonDown(index); }

}  // namespace game
