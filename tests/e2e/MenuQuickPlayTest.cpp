#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuTapDriver.h"
#include "game/menus/SelectPlayerItemList.h"
#include "game/menus/UI_ChoosePlayerList.h"

namespace game {
namespace {

using MenuQuickPlay = test::MenuTapDriver;

// From the main menu through the player and opponent pickers and the court
// panel, with taps fed as input, to the match scene.
TEST_F(MenuQuickPlay, TapsThroughToTheMatch) {
    GameData::saveHasTrainning(true);  // the course has been played: a quick match, not the course
    OpenMenu();
    test::RunFrames(2);
    const std::string root = "UI_Control/";
    ASSERT_TRUE(Tap(root + "MainMenu/QuickPlay"));
    test::RunSeconds(3.0);  // the picker is built behind the overlay, which goes 2 s later
    const std::string picker = root + "ChoosePlayerCreator/ChoosePlayer(Clone)/";
    ASSERT_TRUE(Shown(picker + "Next"));
    ASSERT_TRUE(Tap(picker + "PlayerList/Items/Card5"));
    ASSERT_TRUE(Tap(picker + "Next"));
    test::RunSeconds(3.0);
    const std::string opponents = root + "SelectPlayerCreator/SelectPlayer/";
    ASSERT_TRUE(Tap(opponents + "Left"));  // at the first card: nothing moves
    ASSERT_TRUE(Tap(opponents + "Right"));
    test::RunFrames(2);
    ASSERT_TRUE(Tap(opponents + "Next"));
    const std::string court = root + "QuickPlay/SelectGround/";
    ASSERT_TRUE(Tap(court + "Clay"));
    ASSERT_TRUE(Tap(court + "Games3"));
    ASSERT_TRUE(Tap(court + "Play"));
    test::RunFrames(3);
    EXPECT_EQ(eng::World::Instance().activeScene(), "hardcourt");
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    EXPECT_EQ(GameRule::quickPlayerSetNumber, 3);
    EXPECT_EQ(GameData::readWorldTourMode(), 3);
    EXPECT_TRUE(GameData::readHasChoosePlayer());
    EXPECT_EQ(GameData::readChooseWhichPlayer(), UI_ChoosePlayerList::AI_rand[5]);
    EXPECT_EQ(GameData::readCurrentAINumber(), SelectPlayerItemList::AI_rand[1]);
    EXPECT_NE(GameData::readCurrentAINumber(), GameData::readChooseWhichPlayer());
    test::RunSeconds(1.0);  // the match runs on from there
    EXPECT_EQ(eng::World::Instance().activeScene(), "hardcourt");
}

}  // namespace
}  // namespace game
