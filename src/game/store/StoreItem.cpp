/*
 * Turns a tile's state number into what the tile shows and forwards clicks, with the tile's index,
 * to the list that owns it. The decisions about buying and wearing are left to that list.
 */
#include "game/store/StoreItem.h"

#include "engine/core/GameObject.h"
#include "game/store/StoreItemList.h"

namespace game {
namespace {

void Show(eng::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Odd states are the chosen twins of the even ones: 2 and 3 both show the button with the equip
// label, and 3 adds the frame.
struct Look {
    bool button, buyLabel, equipLabel, worn, chosen;
};
// By state 0..5.
constexpr Look kLooks[6] = {{true, true, false, false, false},  {true, true, false, false, true},
                            {true, false, true, false, false},  {true, false, true, false, true},
                            {false, false, false, true, false}, {false, false, false, true, true}};

}  // namespace

void StoreItem::SetState(int state) {
    currentItemState = state;
    // The state is recorded before this test, so NULL_STATE (6) is remembered but leaves the tile
    // unchanged and never indexes the table.
    if (state < BUY_NOT_EQUIP || state > NULL_HAVE_EQUIP) return;
    const Look& look = kLooks[state];
    Show(objectBuyButton, look.button);
    Show(buy, look.buyLabel);
    Show(equip, look.equipLabel);
    Show(equiped, look.worn);
    Show(objectChoosed, look.chosen);
}

void StoreItem::ShowAddForce(bool shown) { Show(imageAddForce, shown); }

void StoreItem::OnClick_Choose() {
    if (list) list->OnClickItem_Choose(index);
}

void StoreItem::OnClick_Buy() {
    if (list) list->OnClickItem_Buy(index);
}

}  // namespace game
