#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "game/menus/SelectPlayerItemList.h"
#include "game/menus/UI_ChoosePlayer.h"
#include "game/menus/UI_ChoosePlayerList.h"
#include "game/players/AIPlayerInfo.h"

namespace game {
namespace {

class OpponentStrip : public testing::TestWithParam<int> {};

// Every identity but the player's, each once.
TEST_P(OpponentStrip, OffersEveryoneButThePlayer) {
    GameData::saveChooseWhichPlayer(GetParam());
    eng::GameObject* o = eng::GameObject::Create("List");
    auto* list = o->AddComponent<SelectPlayerItemList>();
    list->RandAI();
    const std::set<int> offered(SelectPlayerItemList::AI_rand.begin(), SelectPlayerItemList::AI_rand.end());
    EXPECT_EQ(offered.size(), 31u);
    EXPECT_FALSE(offered.count(GetParam()));
    EXPECT_TRUE(*offered.begin() >= 0 && *offered.rbegin() <= 31);
}

INSTANTIATE_TEST_SUITE_P(Players, OpponentStrip, testing::Values(0, 17, 30, 31));

using Pickers = test::MenuTapDriver;

// The strip stops at both ends; Next saves the card in front.
TEST_F(Pickers, StripStopsAtItsEndsAndSavesTheCardInFront) {
    GameData::saveHasChoosePlayer(1);
    OpenMenu();
    test::RunFrames(1);
    Tap("UI_Control/MainMenu/QuickPlay");
    test::RunSeconds(2.8);
    const std::string picker = "UI_Control/SelectPlayerCreator/SelectPlayer/";
    ASSERT_TRUE(Tap(picker + "Right"));
    EXPECT_EQ(SelectPlayerItemList::currentLeftNumber, 0);
    for (int i = 0; i < 35; ++i) {
        Tap(picker + "Left");
        test::RunFrames(1);
    }
    EXPECT_EQ(SelectPlayerItemList::currentLeftNumber, 30);
    eng::GameObject* grid = eng::World::Instance().Find(picker + "PlayerItemList/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->transform.localPosition.x, -30 * SelectPlayerItemList::step);
    ASSERT_TRUE(Tap(picker + "Next"));
    EXPECT_EQ(GameData::readCurrentAINumber(), SelectPlayerItemList::AI_rand[30]);
    EXPECT_TRUE(Shown("UI_Control/QuickPlay/SelectGround/Play"));
}

// A saved female choice shows female names; Next without Female saves male.
TEST_F(Pickers, PlayerPickerShowsTheSavedGenderAndSavesTheFirstCard) {
    GameData::saveIsBoyPlaying(-1);
    OpenMenu();
    test::RunFrames(1);
    Tap("UI_Control/MainMenu/QuickPlay");
    test::RunSeconds(2.8);
    const std::string picker = "UI_Control/ChoosePlayerCreator/ChoosePlayer(Clone)/";
    eng::GameObject* name = eng::World::Instance().Find(picker + "PlayerList/Items/Card0/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<eng::UiText>()->text, AIPlayerInfo::AI_Girl_Name[UI_ChoosePlayerList::AI_rand[0]]);
    const int first = UI_ChoosePlayerList::AI_rand[0];
    ASSERT_TRUE(Tap(picker + "Next"));
    EXPECT_EQ(GameData::readChooseWhichPlayer(), first);
    EXPECT_TRUE(GameData::readIsBoyPlaying());
    EXPECT_TRUE(GameData::readHasChoosePlayer());
    test::RunFrames(2);
    EXPECT_EQ(UI_ChoosePlayer::instance, nullptr);  // the picker built on demand is gone again
}

TEST_F(Pickers, FemaleChoiceIsSaved) {
    OpenMenu();
    test::RunFrames(1);
    Tap("UI_Control/MainMenu/WorldTour");
    test::RunSeconds(2.8);
    const std::string picker = "UI_Control/ChoosePlayerCreator/ChoosePlayer(Clone)/";
    ASSERT_TRUE(Tap(picker + "Female"));
    ASSERT_TRUE(Tap(picker + "PlayerList/Items/Card9"));
    ASSERT_TRUE(Tap(picker + "Next"));
    EXPECT_FALSE(GameData::readIsBoyPlaying());
    EXPECT_EQ(GameData::readChooseWhichPlayer(), UI_ChoosePlayerList::AI_rand[9]);
    test::RunSeconds(0.5);
    EXPECT_TRUE(Shown("UI_Control/SetCreator/ChooseSet/Next"));  // the World Tour goes on to the list
}

}  // namespace
}  // namespace game
