/*
 * Plays through the store screen: opens it on saved data, picks tabs and tiles, answers the
 * dialogs and checks both the screen and the saved data. One handler, OnClickItem_Buy, acts by the
 * tile's state: it opens the confirmation for an item on sale, or the coin dialog when the balance
 * is too low, puts on an owned item, and does nothing for one bought and worn. Coins and ownership
 * change when OnClick_Yes confirms. A state's name joins what the button offers (BUY, EQUIP or
 * NULL for nothing) with whether the item is in the outfit.
 */
#include <array>

#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/services/HostScript.h"
#include "game/store/Store.h"
#include "game/store/StoreScreenFixture.h"

namespace {

using game::GameData;
using game::Store;
using game::StoreGoods;
using game::StoreItem;
using test::StoreScreen;

TEST_F(StoreScreen, OpensOnTheRacketTabWithPricesLabelsAndTheBalance) {
    GameData::savePlayerSumCoin(1234567);
    Open();
    EXPECT_EQ(list->currentShowPart, StoreGoods::RACKET);
    ASSERT_EQ(list->setNumber, 7);
    // Seven rackets make tile 6 the last one; its price, 1000000, is shown grouped by threes.
    EXPECT_EQ(Tile(6)->textCost->text, "1,000,000");
    EXPECT_EQ(Tile(0)->textAddForce->text, "+power 5%");
    EXPECT_EQ(screen->guiTextSumCoin->text, "1,234,567");
    EXPECT_TRUE(Shown(screen->selectArr[0]));
    EXPECT_FALSE(Shown(screen->selectArr[1]));
    EXPECT_FALSE(screen->forBuyGoodWindow->isShowing());
    test::RunFrames(1);
    EXPECT_EQ(screen->vedioGetCoin->text, "+300");
}

TEST_F(StoreScreen, BuyingWithTheExactPriceLeavesZeroAndDoesNotWear) {
    // The balance equals the price, 600,000, so this is the lowest balance that can buy, and it
    // leaves exactly 0.
    GameData::savePlayerSumCoin(Store::racketCost[3]);
    const auto before = GameData::readBoyPlayerCurrentDress();
    Open();
    ASSERT_EQ(State(3), StoreItem::BUY_NOT_EQUIP);
    list->OnClickItem_Buy(3);
    ASSERT_TRUE(screen->forBuyGoodWindow->isShowing());
    EXPECT_EQ(screen->forBuyGoodWindow->textCost->text, "Prize: 600,000");
    screen->forBuyGoodWindow->OnClick_Yes();
    EXPECT_EQ(GameData::readPlayerSumCoin(), 0);
    // 1 records the item as bought but not worn, which turns the button from buying to wearing.
    EXPECT_EQ(GameData::readManRacketEquip()[3], 1);
    EXPECT_EQ(State(3), StoreItem::EQUIP_NOT_EQUIP);
    EXPECT_TRUE(Shown(Tile(3)->equip));
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), before);
    EXPECT_FALSE(screen->forBuyGoodWindow->isShowing());
    EXPECT_EQ(screen->guiTextSumCoin->text, "0");
}

TEST_F(StoreScreen, TheBackKeyCancelsTheConfirmation) {
    // Enough coins for the racket, so only the cancelled window can explain that nothing was
    // bought.
    GameData::savePlayerSumCoin(Store::racketCost[3]);
    Open();
    list->OnClickItem_Buy(3);
    ASSERT_TRUE(screen->forBuyGoodWindow->isShowing());
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(2);
    EXPECT_FALSE(screen->forBuyGoodWindow->isShowing());
    EXPECT_EQ(GameData::readPlayerSumCoin(), Store::racketCost[3]);
    EXPECT_EQ(State(3), StoreItem::BUY_NOT_EQUIP);
}

TEST_F(StoreScreen, AConfirmationNoLongerCoveredBuysNothingAndCloses) {
    GameData::savePlayerSumCoin(Store::racketCost[0]);
    Open();
    list->OnClickItem_Buy(0);
    ASSERT_TRUE(screen->forBuyGoodWindow->isShowing());
    // One coin goes missing while the window is open, so OnClick_Yes has to compare the balance
    // with the price again.
    GameData::savePlayerSumCoin(Store::racketCost[0] - 1);
    screen->forBuyGoodWindow->OnClick_Yes();
    EXPECT_EQ(GameData::readPlayerSumCoin(), Store::racketCost[0] - 1);
    EXPECT_EQ(GameData::readManRacketEquip()[0], -1);
    EXPECT_FALSE(screen->forBuyGoodWindow->isShowing());
}

TEST_F(StoreScreen, TooFewCoinsOpenTheCoinDialogInstead) {
    // One coin short, the other side of the exact price limit.
    GameData::savePlayerSumCoin(Store::racketCost[0] - 1);
    Open();
    list->OnClickItem_Buy(0);
    EXPECT_FALSE(screen->forBuyGoodWindow->isShowing());
    EXPECT_TRUE(dialog->isShowing());
    dialog->OnClickNo();
    EXPECT_FALSE(dialog->isShowing());
}

TEST_F(StoreScreen, AWornTileNeverSellsItsItemAgain) {
    GameData::savePlayerSumCoin(5000000);
    // Saving 1 and then 0 is stored as 2, as the last check reads back; 0 on an item not yet
    // bought means it belongs to the character's look.
    GameData::saveManRacketEquip(2, 1);
    GameData::saveManRacketEquip(2, 0);  // bought and worn
    Open();
    ASSERT_EQ(State(2), StoreItem::NULL_HAVE_EQUIP);
    list->OnClickItem_Buy(2);
    EXPECT_FALSE(screen->forBuyGoodWindow->isShowing());
    EXPECT_EQ(GameData::readPlayerSumCoin(), 5000000);
    EXPECT_EQ(GameData::readManRacketEquip()[2], 2);
}

// No character chosen yet, the bought item worn: the tile offers nothing to
// buy, and even a confirmation opened for it charges nothing.
TEST_F(StoreScreen, AWornItemWithNoCharacterChosenIsNotSoldAgain) {
    GameData::saveHasChoosePlayer(-1);
    // Racket 3 costs 600,000, so it is not a lack of coins that stops the sale.
    GameData::savePlayerSumCoin(5000000);
    auto dress = GameData::readBoyPlayerCurrentDress();
    dress[10] = 3;
    GameData::saveBoyPlayerCurrentDress(dress);
    GameData::saveManRacketEquip(3, 2);
    Open();
    EXPECT_EQ(State(3), StoreItem::NULL_HAVE_EQUIP);
    EXPECT_FALSE(Shown(Tile(3)->buy));
    list->OnClickItem_Buy(3);
    EXPECT_FALSE(screen->forBuyGoodWindow->isShowing());
    // Opened past the tile, so the window itself has to refuse the sale.
    screen->forBuyGoodWindow->Show(StoreGoods::RACKET, 3, dialog);
    screen->forBuyGoodWindow->OnClick_Yes();
    EXPECT_EQ(GameData::readPlayerSumCoin(), 5000000);
    EXPECT_EQ(GameData::readManRacketEquip()[3], 2);
}

// The item and the skin go in; the clothes texture (slot 1) and the collar (slot 3) are what
// wearing must save.
struct WearCase {
    int item, skin, texture, collar;
};
std::ostream& operator<<(std::ostream& out, const WearCase& c) {
    return out << "item " << c.item << " skin " << c.skin;
}
class WearManClothes : public StoreScreen, public testing::WithParamInterface<WearCase> {};

TEST_P(WearManClothes, StoresTheTextureOfTheSkinAndTheCollar) {
    auto dress = GameData::readBoyPlayerCurrentDress();
    dress[0] = GetParam().skin;
    GameData::saveBoyPlayerCurrentDress(dress);
    GameData::saveManClothesEquip(GetParam().item, 1);
    Open();
    screen->OnClick_Cloth(true);
    // An owned item makes the tap below wear it; in a buying state the same call would open the
    // confirmation.
    ASSERT_TRUE(Tile(GetParam().item)->IsEquipState());
    list->OnClickItem_Buy(GetParam().item);
    const auto& saved = GameData::readBoyPlayerCurrentDress();
    EXPECT_EQ(saved[1], GetParam().texture);
    EXPECT_EQ(saved[3], GetParam().collar);
    EXPECT_EQ(State(GetParam().item), StoreItem::NULL_HAVE_EQUIP);
    EXPECT_EQ(GameData::readManClothesEquip()[static_cast<size_t>(GetParam().item)], 1);  // wearing leaves ownership
}

// Items 0 and 1 have a texture for each skin: item 0 is texture 0 on skin 1 and texture 1 on skin
// 0. Later items ignore the skin: item 3 is texture 5 and item 5 is texture 7. Items 3 and 5 also
// set collar 0, while items 0 and 1 end with -1.
INSTANTIATE_TEST_SUITE_P(Items, WearManClothes,
                         testing::Values(WearCase{0, 1, 0, -1}, WearCase{1, 1, 2, -1}, WearCase{3, 1, 5, 0},
                                         WearCase{0, 0, 1, -1}, WearCase{5, 0, 7, 0},
                                         // no skin saved: the first skin's texture, never a stray index
                                         WearCase{1, -1, 3, -1}));

TEST_F(StoreScreen, WearingMovesTheWornMarkAndKeepsTheOtherSlot) {
    GameData::saveManCapEquip(1, 1);
    GameData::saveManCapEquip(4, 1);
    auto dress = GameData::readBoyPlayerCurrentDress();
    // Slot 5 is the cap and slot 6 the scarf; only the cap may change when cap 4 is put on.
    dress[5] = 1;
    dress[6] = 3;
    GameData::saveBoyPlayerCurrentDress(dress);
    // With no character chosen, a worn item of ownership 1 would show EQUIP_HAVE_EQUIP instead of
    // NULL_HAVE_EQUIP.
    GameData::saveHasChoosePlayer(1);
    Open();
    screen->OnClick_Cap(true);
    EXPECT_EQ(State(1), StoreItem::NULL_HAVE_EQUIP);
    EXPECT_EQ(State(4), StoreItem::EQUIP_NOT_EQUIP);
    list->OnClickItem_Buy(4);
    EXPECT_EQ(State(4), StoreItem::NULL_HAVE_EQUIP);
    EXPECT_EQ(State(1), StoreItem::EQUIP_NOT_EQUIP);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[5], 4);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[6], 3);
}

TEST_F(StoreScreen, AnItemOfTheChosenLookOffersWearingWithoutABonus) {
    // An item of ownership 0 can be worn but earns no bonus in a match, so the tile hides the
    // bonus picture; the untouched tile 4 keeps it.
    GameData::saveManRacketEquip(5, 0);
    Open();
    EXPECT_EQ(State(5), StoreItem::EQUIP_NOT_EQUIP);
    EXPECT_FALSE(Shown(Tile(5)->imageAddForce));
    EXPECT_TRUE(Shown(Tile(4)->imageAddForce));
}

// The racket in the outfit is number 2 throughout. Once a character is chosen, ownerships -1, 1
// and 2 alike offer nothing; before that, -1 and 0 still offer buying, 1 offers wearing and 2
// offers nothing.
struct WornCase {
    int hasChosen, ownership, state;
};
std::ostream& operator<<(std::ostream& out, const WornCase& c) {
    return out << "chosen " << c.hasChosen << " ownership " << c.ownership;
}
class WornTile : public StoreScreen, public testing::WithParamInterface<WornCase> {};

TEST_P(WornTile, FollowsTheChoiceOfACharacterAndTheOwnership) {
    GameData::saveHasChoosePlayer(GetParam().hasChosen);
    auto dress = GameData::readBoyPlayerCurrentDress();
    dress[10] = 2;
    GameData::saveBoyPlayerCurrentDress(dress);
    // -1 stands for no record at all, so nothing is saved.
    if (GetParam().ownership >= 0) GameData::saveManRacketEquip(2, GetParam().ownership);
    Open();
    EXPECT_EQ(State(2), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(States, WornTile,
                         testing::Values(WornCase{-1, -1, StoreItem::BUY_HAVE_EQUIP},
                                         WornCase{-1, 0, StoreItem::BUY_HAVE_EQUIP},
                                         WornCase{-1, 1, StoreItem::EQUIP_HAVE_EQUIP},
                                         WornCase{-1, 2, StoreItem::NULL_HAVE_EQUIP},
                                         WornCase{1, 2, StoreItem::NULL_HAVE_EQUIP},
                                         WornCase{1, -1, StoreItem::NULL_HAVE_EQUIP},
                                         WornCase{1, 1, StoreItem::NULL_HAVE_EQUIP}));

TEST_F(StoreScreen, TappingATileMovesTheFrameAndTriesTheItemOn) {
    Open();
    list->OnClickItem_Choose(4);
    EXPECT_TRUE(Shown(Tile(4)->objectChoosed));
    list->OnClickItem_Choose(1);
    EXPECT_FALSE(Shown(Tile(4)->objectChoosed));
    EXPECT_TRUE(Shown(Tile(1)->objectChoosed));
    EXPECT_EQ(TextureOf(Man()->objectRacket), Catalogue(Store::racket[1]));
    // A new tab reads the saved outfit again.
    screen->OnClick_Cloth(true);
    screen->OnClick_Racket(true);
    // Trying racket 1 on saved nothing, so the model returns to the racket in slot 10. That slot
    // must hold a real racket, because -1 would turn into a huge index.
    const int saved = GameData::readBoyPlayerCurrentDress()[10];
    EXPECT_EQ(TextureOf(Man()->objectRacket), Catalogue(Store::racket[static_cast<size_t>(saved)]));
    EXPECT_EQ(list->setNumber, 7);
}

TEST_F(StoreScreen, VideoButtonAddsThreeHundredOnceAndTheBalanceFollows) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    host.rewardedVideoLoaded = true;
    GameData::savePlayerSumCoin(100);
    Open();
    screen->OnClickVedio();
    test::RunFrames(1);
    // 100 + 300 = 400; a reward paid twice would give 700.
    EXPECT_EQ(GameData::readPlayerSumCoin(), 400);
    EXPECT_EQ(screen->guiTextSumCoin->text, "400");
    EXPECT_FALSE(game::UI_Store::coinChange);
}

TEST_F(StoreScreen, CoinDialogVideoAddsFifteenThousand) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    host.videoAdReady = true;
    host.videoAdAnswer = eng::AdResult::Finished;
    GameData::savePlayerSumCoin(0);
    dialog->Show();
    dialog->OnClickYes();
    // The dialog closes at once, while the coins are checked only after two frames.
    EXPECT_FALSE(dialog->isShowing());
    test::RunFrames(2);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 15000);
}

TEST_F(StoreScreen, FemaleStoreHasFiveClothesAndDressesTheGirl) {
    auto dress = GameData::readGirlPlayerCurrentDress();
    // Clothes depend on the skin as well as the item: on skin 2, item 2 is texture 1, as the last
    // check expects.
    dress[0] = 2;
    GameData::saveGirlPlayerCurrentDress(dress);
    Open(false);
    EXPECT_TRUE(Shown(screen->cameraModel->objectGirl));
    EXPECT_FALSE(Shown(screen->cameraModel->objectMan));
    screen->OnClick_Cloth(true);
    EXPECT_EQ(list->setNumber, 5);
    EXPECT_EQ(Tile(4)->textAddForce->text, "+speed 25%");
    list->OnClickItem_Choose(2);
    EXPECT_EQ(TextureOf(Girl()->objectClothes), Catalogue(Store::girlClothes[1]));
}

// The tile and the window keep their slots in fields of their own, so a case carries one member
// pointer for each class. The tab is a plain function pointer, which a lambda without captures
// converts to.
struct SlotCase {
    const char* name;
    bool boy;
    void (*tab)(game::UI_Store& store);
    eng::UiImage* StoreItem::*tileSlot;
    eng::UiImage* game::ForBuyGoodWindow::*windowSlot;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class StorePictureSlots : public StoreScreen, public testing::WithParamInterface<SlotCase> {};

// A tile and the confirmation show their item in the one slot of the tab's
// category and model, with the item's picture.
TEST_P(StorePictureSlots, OnlyTheCategorysSlotShowsTheItem) {
    const SlotCase& c = GetParam();
    Open(c.boy);
    // A failed ASSERT in Open ends only Open, so the test has to stop itself here.
    ASSERT_NE(screen, nullptr);
    c.tab(*screen);
    StoreItem* tile = Tile(1);
    // Exactly one slot equals the expected one; every other slot must be hidden, so a picture left
    // from another tab fails.
    for (eng::UiImage* slot : tile->PictureSlots())
        EXPECT_EQ(Shown(&slot->gameObject()), slot == tile->*c.tileSlot);
    EXPECT_EQ((tile->*c.tileSlot)->texture, Catalogue(StoreGoods::PicturePath(c.boy, list->currentShowPart, 1)));

    game::ForBuyGoodWindow* window = screen->forBuyGoodWindow;
    window->Show(list->currentShowPart, 1, dialog);
    const StoreGoods::PictureSlots slots{window->objectRacket, window->objectCap, window->objectScarf,
                                         window->objectManClothes, window->objectGirlClothes};
    for (eng::UiImage* slot : slots) EXPECT_EQ(Shown(&slot->gameObject()), slot == window->*c.windowSlot);
}

// Clothes have a separate slot for each model, while racket, cap and scarf have one each. The case
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabs, StorePictureSlots,
    testing::Values(SlotCase{"ManRacket", true, [](game::UI_Store& store) { store.OnClick_Racket(true); }, &StoreItem::objectRacket,
                             &game::ForBuyGoodWindow::objectRacket},
                    SlotCase{"ManClothes", true, [](game::UI_Store& store) { store.OnClick_Cloth(true); }, &StoreItem::objectClothes_man,
                             &game::ForBuyGoodWindow::objectManClothes},
                    SlotCase{"GirlClothes", false, [](game::UI_Store& store) { store.OnClick_Cloth(true); }, &StoreItem::objectClothes_girl,
                             &game::ForBuyGoodWindow::objectGirlClothes},
                    SlotCase{"GirlCap", false, [](game::UI_Store& store) { store.OnClick_Cap(true); }, &StoreItem::objectCap,
                             &game::ForBuyGoodWindow::objectCap},
                    SlotCase{"ManScarf", true, [](game::UI_Store& store) { store.OnClick_Scarf(true); }, &StoreItem::objectScarf,
                             &game::ForBuyGoodWindow::objectScarf}),
    [](const testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

}  // namespace
