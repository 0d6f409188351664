#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/store/StoreGoods.h"

namespace eng {
class GameObject;
}

namespace game {

class ForBuyGoodWindow;
class StoreItem;
class UI_BuyCoin_Creator;
class UI_Store;
class model_girl;
class model_man;

// The tiles of one store category: builds them, derives their states from
// what is owned and worn, tries a tapped item on the preview, and buys
// (through the confirmation window) or wears an item.
class StoreItemList : public eng::Component {
public:
    static constexpr std::array<int, 4> manClothesNumber = {7, 6, 7, 7};
    static constexpr std::array<int, 4> girlClothesNumber = {7, 5, 7, 7};

    int currentShowPart = StoreGoods::RACKET;
    int setNumber = 0;
    std::array<StoreItem*, StoreGoods::kMaxItems> storeItemList{};
    eng::GameObject* Itemparent = nullptr;
    // Makes one empty tile under the grid (the template).
    std::function<StoreItem*(eng::GameObject& parent, int index)> tempStoreItem;
    model_man* modelMan = nullptr;
    model_girl* modelGirl = nullptr;
    ForBuyGoodWindow* forBuyGoodWindow = nullptr;
    UI_Store* uiStore = nullptr;  // the screen it belongs to; nothing reads it
    UI_BuyCoin_Creator* uiBuyCoin = nullptr;
    static bool isBoyPlaying;

    // The tile pictures per category, by item index.
    static const std::array<std::string_view, 7> racketTexture, capTexture, scarfTexture;
    static const std::array<std::string_view, 6> manClothesTexture;
    static const std::array<std::string_view, 5> girlClothesTexture;
    static std::string_view TileTexture(bool boy, int part, int index);

    // The tiles' buttons are always on: these change nothing.
    void SetAllButtonEnable() {}
    void SetButtonDisable() {}
    void OnClick_BuyCoin() {}

    void Show(int part, UI_BuyCoin_Creator* dialog);
    void ShowCurrentItemState();
    void ShowChoosed(int index);
    void ShowChooseWhichGood(int index);
    void DealWithButtonDown(int index);
    void OnClickItem_Choose(int index);
    void OnClickItem_Buy(int index);
    StoreItem* Tile(int index) const;

    static void ResetStatics();

private:
    void DestroyTiles();
    void TryOn(int index);
    void WalkPreview();
};

}  // namespace game
