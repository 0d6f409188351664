#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/HostMessages.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuTapDriver.h"
#include "game/services/AudioControllerUI.h"
#include "game/services/HostScript.h"
#include "game/services/VeltoSdk.h"
#include "game/store/BillingManager.h"
#include "game/store/Store.h"
#include "game/store/StoreItem.h"
#include "game/store/StoreItemList.h"
#include "game/store/UI_Store.h"

namespace game {
namespace {

// From the main menu into the store, buying and wearing a racket with taps,
// a bought coin pack showing on the open store, and back to the main menu.
class StoreFlow : public test::MenuTapDriver {
protected:
    void SetUp() override {
        MenuTapDriver::SetUp();
        host = &test::UseScriptedHost();
        GameData::saveHasChoosePlayer(1);
        VeltoSdk::Launch();
        BillingManager::Launch();
        OpenMenu();
        test::RunFrames(2);
    }
    std::string Coins() const { return UI_Store::instance->guiTextSumCoin->text; }
    eng::ScriptedHost* host = nullptr;
    const std::string store = "UI_Store_Creator/UI_Store/";
};

TEST_F(StoreFlow, BuyWearAndTopUpThroughTheScreens) {
    GameData::savePlayerSumCoin(Store::racketCost[4] + 5);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/Store"));
    test::RunSeconds(1.0);
    ASSERT_NE(UI_Store::instance, nullptr);
    ASSERT_TRUE(Shown(store + "Grid/StoreItem4/BuyButton"));
    EXPECT_FALSE(Shown("UI_Control/MainMenu"));
    EXPECT_EQ(Coins(), GameRule::GetCoinString(Store::racketCost[4] + 5));

    ASSERT_TRUE(Tap(store + "Grid/StoreItem4/BuyButton"));
    ASSERT_TRUE(Tap(store + "ForBuyGoodWindow/Yes"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 5);
    EXPECT_EQ(Coins(), "5");
    StoreItem* tile = UI_Store::instance->storeItemList->Tile(4);
    EXPECT_EQ(tile->currentItemState, StoreItem::EQUIP_NOT_EQUIP);

    ASSERT_TRUE(Tap(store + "Grid/StoreItem4/BuyButton"));  // now the wear button
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[10], 4);
    EXPECT_EQ(tile->currentItemState, StoreItem::NULL_HAVE_EQUIP);
    EXPECT_FALSE(Shown(store + "Grid/StoreItem4/BuyButton"));

    // A coin pack the host reports as bought shows on the open store at once.
    eng::HostMessages::Post("BillingManager", "onPurcaseSuccess", "tennis_product_3;GPA.7");
    test::RunFrames(1);
    EXPECT_EQ(Coins(), "1,200,005");
    eng::HostMessages::Post("BillingManager", "onPurcaseSuccess", "tennis_product_3;GPA.7");
    test::RunFrames(1);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1200005);

    ASSERT_TRUE(Tap(store + "Back"));
    test::RunFrames(1);
    EXPECT_EQ(UI_Store::instance, nullptr);
    EXPECT_TRUE(Shown("UI_Control/MainMenu"));
}

TEST_F(StoreFlow, TheVideoButtonEarnsItsCoinsOnce) {
    host->rewardedVideoLoaded = true;
    GameData::savePlayerSumCoin(0);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/Store"));
    test::RunSeconds(1.0);
    ASSERT_TRUE(Tap(store + "Video"));
    test::RunFrames(2);
    EXPECT_EQ(Coins(), "300");
    ASSERT_TRUE(Tap(store + "Video"));  // nothing loaded now: the toast, no coins
    test::RunFrames(2);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 300);
    EXPECT_TRUE(host->WasCalled("ShowToast Sorry,video is not ready ,please wait !"));
}

// Each tap is heard at once, through the menus' own sources: the click for
// the menu, the tabs and the tiles, the purchase jingle for a confirmed buy,
// the back sound for leaving, and none of them while sound is switched off.
TEST_F(StoreFlow, EveryButtonOnTheWayIsHeard) {
    AudioControllerUI* audio = AudioControllerUI::instance;
    ASSERT_NE(audio, nullptr);
    GameData::savePlayerSumCoin(Store::racketCost[4]);
    auto heard = [audio](eng::AudioSource* source, const std::string& path) {
        audio->StopAllSounds();  // the clicks before are silenced, whatever clock the device runs on
        return Tap(path) && source->isPlaying();
    };
    EXPECT_TRUE(heard(audio->audioButtonPress, "UI_Control/MainMenu/Store"));
    test::RunSeconds(1.0);
    EXPECT_TRUE(heard(audio->audioButtonPress, store + "Tabs/Clothes"));
    EXPECT_TRUE(heard(audio->audioButtonPress, store + "Tabs/Racket"));
    EXPECT_TRUE(heard(audio->audioButtonPress, store + "Grid/StoreItem4/Racket"));
    EXPECT_TRUE(heard(audio->audioButtonPress, store + "Grid/StoreItem4/BuyButton"));
    EXPECT_TRUE(heard(audio->audioButtonPress, store + "ForBuyGoodWindow/No"));
    ASSERT_TRUE(Tap(store + "Grid/StoreItem4/BuyButton"));
    EXPECT_TRUE(heard(audio->audioBuyProps, store + "ForBuyGoodWindow/Yes"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 0);
    EXPECT_TRUE(heard(audio->audioButtonPress, store + "Grid/StoreItem4/BuyButton"));  // wear
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[10], 4);
    GameData::saveSound(-1);
    EXPECT_FALSE(heard(audio->audioButtonPress, store + "Tabs/Cap"));
    GameData::saveSound(1);
    EXPECT_TRUE(heard(audio->audioBackButton, store + "Back"));
    EXPECT_TRUE(Shown("UI_Control/MainMenu"));
}

TEST_F(StoreFlow, TooFewCoinsOfferTheVideoDialog) {
    host->videoAdReady = true;
    host->videoAdAnswer = eng::AdResult::Finished;
    GameData::savePlayerSumCoin(10);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/Store"));
    test::RunSeconds(1.0);
    ASSERT_TRUE(Tap(store + "Grid/StoreItem0/BuyButton"));
    ASSERT_TRUE(Shown("UI_Store_Creator/UI_BuyCoin_Creator/Yes"));
    ASSERT_TRUE(Tap("UI_Store_Creator/UI_BuyCoin_Creator/Yes"));
    test::RunFrames(2);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 15010);
    EXPECT_EQ(Coins(), "15,010");
}

}  // namespace
}  // namespace game
