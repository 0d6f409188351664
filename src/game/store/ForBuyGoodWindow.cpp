/*
 * Shows one item with its price and buys it with the saved coins when the player agrees. Show
 * fixes the model, category, index and price that DealWithBuy uses later, so it has to run before
 * a yes. A yes refreshes the store's coins and hides the window whether or not anything was
 * bought.
 */
#include "game/store/ForBuyGoodWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/store/StoreGoods.h"
#include "game/store/StoreItem.h"
#include "game/store/StoreItemList.h"
#include "game/store/UI_Store.h"

namespace game {

void ForBuyGoodWindow::Show(int part, int index, UI_BuyCoin_Creator* dialog) {
    uiBuyCoin = dialog;
    ShowPart = part;
    currentIndex = index;
    isBoy = GameData::readIsBoyPlaying();
    // Switches on every child, all picture slots included, so ShowPictureSlot must come after it
    // to leave just one visible.
    gameObject().SetActiveRecursively(true);
    const StoreGoods::PictureSlots slots{objectRacket, objectCap, objectScarf, objectManClothes, objectGirlClothes};
    if (eng::UiImage* picture = StoreGoods::ShowPictureSlot(slots, isBoy, part))
        picture->texture = eng::Assets<eng::Texture>::Load(StoreGoods::PicturePath(isBoy, part, index));
    costCoin = StoreGoods::Price(isBoy, part, index);
    if (textCost) textCost->text = "Prize: " + GameRule::GetCoinString(costCoin);
}

void ForBuyGoodWindow::Hide() { gameObject().SetActiveRecursively(false); }

bool ForBuyGoodWindow::isShowing() const { return gameObject().activeSelf(); }

// Runs only while shown: the back key is "cancel", so nothing opens over it.
void ForBuyGoodWindow::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnClick_No();
}

void ForBuyGoodWindow::OnClick_Yes() {
    DealWithBuy();
    if (uiStore) uiStore->addCoins();
    Hide();
}

void ForBuyGoodWindow::DealWithBuy() {
    // The balance is read again here, since it may have changed while the window was open. Exactly
    // enough is enough: 400000 coins buy a 400000 item and leave 0. An item already bought is not
    // charged twice.
    const int balance = GameData::readPlayerSumCoin();
    if (balance < costCoin || StoreGoods::IsBought(isBoy, ShowPart, currentIndex)) return;
    // The item first: the balance's save flushes both in one transaction, so
    // a kill can never take the coins without the item.
    StoreGoods::SaveBought(isBoy, ShowPart, currentIndex);
    GameData::savePlayerSumCoin(balance - costCoin);
    StoreItem* tile = storeItemList ? storeItemList->Tile(currentIndex) : nullptr;
    if (!tile) return;
    // The chosen frame survives the purchase: state 1 becomes 3 and state 0 becomes 2. Buying does
    // not put the item on, so the tile now offers wearing it.
    if (tile->currentItemState == StoreItem::BUY_HAVE_EQUIP) tile->SetState(StoreItem::EQUIP_HAVE_EQUIP);
    else if (tile->currentItemState == StoreItem::BUY_NOT_EQUIP) tile->SetState(StoreItem::EQUIP_NOT_EQUIP);
}

}  // namespace game
