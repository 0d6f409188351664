/*
 * Opens the coin-pack screen the way a match does and follows a purchase from the button, through
 * the host's request and answer, to the saved balance and the text on screen. The screen acts on a
 * press when a frame runs, and the answer and its message take further frames, so the frame counts
 * in the tests are part of what is checked. Most tests use a scripted host that records requests;
 * the restart test swaps in the desktop host and a real file that outlives each run.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiText.h"
#include "game/data/GameData.h"
#include "game/menus/MyButton.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/host/DesktopHost.h"
#include "engine/prefs/Prefs.h"
#include "game/services/VeltoSdk.h"
#include "support/Scratch.h"
#include "game/services/AudioControllerContent.h"
#include "game/services/AudioControllerUI.h"
#include "game/services/HostScript.h"
#include "game/store/BillingManager.h"
#include "game/content/StoreContent.h"
#include "game/store/UI_SetBuyCoin_Creator.h"
#include "game/store/UI_buyCoin.h"
#include "support/Frames.h"

namespace game {
namespace {

// The coin-pack screen as the match opens it when saving lacks coins.
class CoinPackScreen : public testing::Test {
protected:
    void SetUp() override {
        // The pointer position used in the sound test assumes this screen size, so changing it
        // moves the buttons away from that point.
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        host = &test::UseScriptedHost();
        StoreContent::Register();
        BillingManager::Launch();
        controller = eng::GameObject::Create("UI_Playing_Controller")->AddComponent<UI_Playing_Controller>();
        // The content and billing are in place before the screen is asked for. A failed assertion
        // here ends the set-up and keeps the test body from running with a null screen.
        ASSERT_TRUE(PresentationLinks::Get().showBuyCoin());
        screen = UI_buyCoin::instance;
        ASSERT_NE(screen, nullptr);
        test::RunFrames(1);
    }
    // Sets the flag directly instead of going through the pointer; the screen picks it up in the
    // next frame.
    void Press(MyButton* button) { button->isClicked = true; }
    eng::ScriptedHost* host = nullptr;
    UI_Playing_Controller* controller = nullptr;
    UI_buyCoin* screen = nullptr;
};

TEST_F(CoinPackScreen, ShowsEveryPackWithItsPriceAndCoins) {
    EXPECT_EQ(screen->moneys[0]->text, "$1.99 USD");
    EXPECT_EQ(screen->moneys[5]->text, "$99.99 USD");
    EXPECT_EQ(screen->coins[0]->text, "200,000 bucks");
    EXPECT_EQ(screen->coins[5]->text, "15,000,000 bucks");
}

TEST_F(CoinPackScreen, APackButtonRingsTheCoinSound) {
    AudioControllerContent::Register();
    eng::Resources::Instantiate("AudioControllerUI");
    ASSERT_NE(AudioControllerUI::instance, nullptr);
    // A real pointer press is needed, because the sound starts while the button is held down and
    // the purchase follows the release. Setting the clicked flag would skip the first half.
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {200.f, 288.f});  // the first pack
    test::RunFrames(1);
    EXPECT_TRUE(AudioControllerUI::instance->audioCoin->isPlaying());
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {200.f, 288.f});
    test::RunFrames(2);
    EXPECT_TRUE(host->WasCalled("Purchase tennis_product_1"));
}

// One purchase is started per frame, lowest pack first, whatever the order of the presses. The
// other press is kept, not lost: index 1 asks for tennis_product_2 in the first frame and index 4
// for tennis_product_5 in the second.
TEST_F(CoinPackScreen, TwoPressesInOneFrameBuyTheLowerPackFirst) {
    Press(screen->btBuys[4]);
    Press(screen->btBuys[1]);
    test::RunFrames(1);
    EXPECT_TRUE(host->WasCalled("Purchase tennis_product_2"));
    EXPECT_FALSE(host->WasCalled("Purchase tennis_product_5"));
    test::RunFrames(1);
    EXPECT_TRUE(host->WasCalled("Purchase tennis_product_5"));
}

TEST_F(CoinPackScreen, ABoughtPackShowsOnTheBalance) {
    GameData::savePlayerSumCoin(50);
    Press(screen->btBuys[2]);
    test::RunFrames(3);  // the press, the host's answer, its message
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1200050);
    EXPECT_EQ(screen->SumCoin->text, "1,200,050");
}

// The game ends (saving everything, as every ending does) and starts again
// on the same saved data, its host bridge and purchase handler launched.
void CloseAndStartAgain(const std::string& file) {
    // The order matters: the writes finish before the world and the statics are cleared, and the
    // file is open again before the launches, so that these start from what the earlier run saved.
    eng::Prefs::Store().Flush();
    eng::Prefs::Store().WaitForWrites();
    eng::World::Instance().Clear();
    eng::ResetAllStatics();
    eng::Prefs::Open(file);
    BillingManager::Launch();
    VeltoSdk::Launch();
}

// On the desktop, a pack bought less than the host's answer time before the
// game closes is reported again when billing starts next, and credited once.
TEST_F(CoinPackScreen, APackBoughtJustBeforeTheGameClosesIsCreditedAtTheNextStart) {
    test::Scratch scratch;
    const std::string file = scratch.Path("saved_data.sqlite");
    // Opened before the balance is saved, so that the 50 coins land in the file shared by all
    // three runs.
    eng::Prefs::Open(file);
    // Replaces the scripted host of the set-up; the fixture's host pointer still refers to that
    // one and must not be used from here on.
    eng::Host::Set(std::make_unique<eng::DesktopHost>());
    GameData::savePlayerSumCoin(50);
    Press(screen->btBuys[2]);
    // Half the answer time: the purchase has been asked for but not answered, so the balance is
    // still 50.
    test::RunSeconds(eng::DesktopHost::kAnswerDelay * 0.5);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 50);
    CloseAndStartAgain(file);
    test::RunSeconds(eng::DesktopHost::kAnswerDelay * 2);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1200050);
    // A second restart on the same file. Were the purchase still pending, it would be credited
    // again and the balance would reach 2400050.
    CloseAndStartAgain(file);
    test::RunSeconds(eng::DesktopHost::kAnswerDelay * 2);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1200050);
    // Lets go of the file before the scratch object holding its folder is destroyed at the end of
    // the test.
    eng::Prefs::Close();
}

TEST_F(CoinPackScreen, ButtonsComeBackNormalAfterADisable) {
    screen->SetButtonEnable(false);
    // A press on a disabled button must not buy anything, and enabling must bring the buttons back
    // to their normal state.
    Press(screen->btBuys[0]);
    test::RunFrames(1);
    EXPECT_FALSE(host->WasCalled("Purchase tennis_product_1"));
    screen->SetButtonEnable(true);
    for (MyButton* b : {screen->btBuys[0], screen->btBuys[5], screen->btBack, screen->btMovie})
        EXPECT_EQ(b->button_state, MyButton::NORMAL);
}

TEST_F(CoinPackScreen, ClosingReturnsToTheSetOverOverlay) {
    // Set to another mode first, so that the change seen below can come from closing the screen.
    GameOver_UI::currentGameOverMode = GameOver_UI::GAME_OVER;
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(2);
    EXPECT_EQ(GameOver_UI::currentGameOverMode, GameOver_UI::SINGLE_GAME_OVER);
    // The overlay returns first; the screen and its background are checked a frame later, once
    // they have been removed.
    test::RunFrames(1);
    EXPECT_EQ(UI_buyCoin::instance, nullptr);
    EXPECT_EQ(UI_SetBuyCoin_Creator::instance->objectBackground, nullptr);
}

}  // namespace
}  // namespace game
