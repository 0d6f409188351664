#include <gtest/gtest.h>

#include "game/menus/MenuTapDriver.h"
#include "game/services/HostScript.h"
#include "game/services/MoreGames.h"
#include "game/services/VeltoSdk.h"

namespace game {
namespace {

// The game's very first frame shows the main menu alone: the promotion, the
// more-games list and the quit dialog wait until asked for.
class MenuFirstFrame : public test::MenuTapDriver {};

TEST_F(MenuFirstFrame, ShowsNoneOfTheHostPages) {
    test::UseScriptedHost();
    VeltoSdk::Launch();
    OpenMenu();
    test::RunFrames(1);
    EXPECT_TRUE(Shown("UI_Control/MainMenu/QuickPlay"));
    MoreGames* more = MoreGames::Instance();
    ASSERT_NE(more, nullptr);
    for (eng::GameObject* page : {more->popAdObj, more->moreGameObj, more->quitGameObj}) {
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->activeInHierarchy()) << page->name;
    }
}

}  // namespace
}  // namespace game
