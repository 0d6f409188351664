#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/menus/MenuTapDriver.h"
#include "game/services/HostScript.h"
#include "game/services/VeltoSdk.h"

namespace game {
namespace {

class MenuBackKey : public test::MenuTapDriver {
protected:
    void SetUp() override {
        MenuTapDriver::SetUp();
        test::UseScriptedHost();
        VeltoSdk::Launch();
        OpenMenu();
        test::RunFrames(2);
    }
};

// On the main menu the back key asks whether to quit; "Play on" goes back.
TEST_F(MenuBackKey, OnTheMainMenuOpensTheQuitDialog) {
    ASSERT_TRUE(Shown("UI_Control/MainMenu/QuickPlay"));
    const std::string dialog = "MoreGames/QuitGameCanvas/";
    EXPECT_FALSE(Shown(dialog + "Quit"));
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(2);
    ASSERT_TRUE(Shown(dialog + "Quit"));
    ASSERT_TRUE(Tap(dialog + "Cancel"));
    EXPECT_FALSE(Shown(dialog + "Quit"));
}

}  // namespace
}  // namespace game
