#pragma once
#include "engine/core/Component.h"
#include "game/store/StoreGoods.h"

namespace eng {
class GameObject;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

class StoreItemList;

// One tile of the store: the item's picture, price and bonus badge, and a
// state that says whether it can be bought, worn, or is worn, and whether it
// carries the chosen frame.
class StoreItem : public eng::Component {
public:
    enum ItemState : int {
        BUY_NOT_EQUIP = 0,
        BUY_HAVE_EQUIP = 1,
        EQUIP_NOT_EQUIP = 2,
        EQUIP_HAVE_EQUIP = 3,
        NULL_NOT_EQUIP = 4,
        NULL_HAVE_EQUIP = 5,
        NULL_STATE = 6,  // a new tile: nothing shown changes
    };

    int index = 0;
    eng::GameObject* objectBuyButton = nullptr;
    eng::GameObject* buy = nullptr;
    eng::GameObject* equip = nullptr;
    eng::GameObject* equiped = nullptr;
    eng::GameObject* objectChoosed = nullptr;
    eng::GameObject* imageAddForce = nullptr;
    eng::UiText* textAddForce = nullptr;
    eng::UiText* textCost = nullptr;
    // The item's picture, one slot per category; only the shown category's is on.
    eng::UiImage *objectRacket = nullptr, *objectCap = nullptr, *objectScarf = nullptr;
    eng::UiImage *objectClothes_man = nullptr, *objectClothes_girl = nullptr;
    StoreItemList* list = nullptr;
    int currentItemState = NULL_STATE;

    // Records the state; 0..5 also change what the tile shows.
    StoreGoods::PictureSlots PictureSlots() const {
        return {objectRacket, objectCap, objectScarf, objectClothes_man, objectClothes_girl};
    }
    void SetState(int state);
    void ShowAddForce(bool shown);
    bool IsEquipState() const { return currentItemState == EQUIP_NOT_EQUIP || currentItemState == EQUIP_HAVE_EQUIP; }

    void OnClick_Choose();
    void OnClick_Buy();
};

}  // namespace game
