#pragma once
#include "engine/core/Component.h"

namespace eng {
class UiImage;
class UiText;
}  // namespace eng

namespace game {

class StoreItemList;
class UI_BuyCoin_Creator;
class UI_Store;

// The purchase confirmation: the item's picture and "Prize: " with its
// price; yes buys it (if the coins still cover it), no closes.
class ForBuyGoodWindow : public eng::Component {
public:
    StoreItemList* storeItemList = nullptr;
    UI_Store* uiStore = nullptr;
    UI_BuyCoin_Creator* uiBuyCoin = nullptr;
    eng::UiText* textCost = nullptr;
    // The item's picture, one slot per category; only the shown category's is on.
    eng::UiImage *objectRacket = nullptr, *objectCap = nullptr, *objectScarf = nullptr;
    eng::UiImage *objectManClothes = nullptr, *objectGirlClothes = nullptr;
    int costCoin = 0;
    bool isBoy = true;
    int ShowPart = 0;
    int currentIndex = 0;

    void Show(int part, int index, UI_BuyCoin_Creator* dialog);
    void Hide();
    bool isShowing() const;
    void OnClick_Yes();
    void OnClick_No() { Hide(); }
    void Update() override;
    void DealWithBuy();
};

}  // namespace game
