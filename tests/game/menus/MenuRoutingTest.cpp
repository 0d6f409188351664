#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/DirectoryLock.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/menus/MenuTapDriver.h"
#include "support/Scratch.h"
#include "game/menus/UICreator.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_Loading.h"
#include "game/menus/UI_TourInfo.h"

namespace game {
namespace {

struct FirstScreenCase {
    const char* name;
    int firstUI;
    const char* shown;  // a path under the root that must be visible once the screen is up
};

class FirstScreen : public test::MenuTapDriver, public testing::WithParamInterface<FirstScreenCase> {};

// The menu scene opens the screen named by the last match's exit, over the
// backdrop, with the main menu hidden unless it is the one asked for.
TEST_P(FirstScreen, OpensTheNamedScreen) {
    const FirstScreenCase& c = GetParam();
    GameData::saveHasChoosePlayer(1);
    GameRule::currentGameMode = GameRule::WT_1000;
    UI_Control::loadMainFirstUI = c.firstUI;
    OpenMenu();
    test::RunSeconds(0.5);
    EXPECT_TRUE(Shown(std::string("UI_Control/") + c.shown));
    EXPECT_TRUE(Shown("UI_Control/Background"));
    EXPECT_EQ(Shown("UI_Control/MainMenu"), c.firstUI == UI_Control::FIRST_UI_MAIN_MENU);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstScreen,
    testing::Values(
        FirstScreenCase{"MainMenu", UI_Control::FIRST_UI_MAIN_MENU, "MainMenu/QuickPlay"},
        FirstScreenCase{"QuickPlay", UI_Control::FIRST_UI_QUICK_PLAY, "SelectPlayerCreator/SelectPlayer/Next"},
        FirstScreenCase{"WorldTour", UI_Control::FIRST_UI_WORLD_TOUR, "SetCreator/ChooseSet/Next"},
        FirstScreenCase{"RoundScreen", UI_Control::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH, "WorldTour/TourInfo/Play"}),
    [](const auto& info) { return std::string(info.param.name); });

using MainMenu = test::MenuTapDriver;

// World Tour and Quick Play open after the click's pause; Settings at once.
TEST_F(MainMenu, QuickPlayOpensAfterThePauseAndHidesTheMenu) {
    OpenMenu();
    test::RunFrames(1);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/QuickPlay"));
    EXPECT_TRUE(Shown("UI_Control/MainMenu"));
    EXPECT_FALSE(Shown("UI_Control/GameLoading"));
    test::RunSeconds(0.25);
    EXPECT_FALSE(Shown("UI_Control/MainMenu"));
    EXPECT_TRUE(Shown("UI_Control/GameLoading"));  // the player picker is being built
}

// Only when the saved data keeps nothing this run (no place for a file, or a
// file another running game holds) does the menu say that progress will not
// be kept, and it says so again each time it comes back.
TEST_F(MainMenu, SaysWhenProgressWillNotBeSaved) {
    test::Scratch scratch;
    enum Case { Kept, WithoutAFile, HeldByAnotherGame };
    for (Case c : {Kept, WithoutAFile, HeldByAnotherGame}) {
        std::optional<eng::DirectoryLock> otherGame;
        if (c == WithoutAFile) eng::Prefs::OpenWithoutAFile();
        if (c == HeldByAnotherGame) {
            otherGame.emplace(scratch.Path(""));
            eng::Prefs::Open(scratch.Path("saved_data.sqlite"));
        }
        const bool notice = c != Kept;
        OpenMenu();
        test::RunFrames(1);
        EXPECT_EQ(Shown("UI_Control/MainMenu/ProgressNotSaved"), notice) << c;
        ASSERT_TRUE(Tap("UI_Control/MainMenu/Settings"));
        ASSERT_TRUE(Tap("UI_Control/Setting/Back"));
        EXPECT_TRUE(Shown("UI_Control/MainMenu/QuickPlay"));
        EXPECT_EQ(Shown("UI_Control/MainMenu/ProgressNotSaved"), notice) << c;
        eng::Prefs::Close();
    }
}

TEST_F(MainMenu, SettingsOpenAtOnce) {
    OpenMenu();
    test::RunFrames(1);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/Settings"));
    EXPECT_FALSE(Shown("UI_Control/MainMenu"));
    EXPECT_TRUE(Shown("UI_Control/Setting/Back"));
    ASSERT_TRUE(Tap("UI_Control/Setting/Back"));
    EXPECT_TRUE(Shown("UI_Control/MainMenu"));
}

// The overlay stays 2 s after its hide is asked for; the picker shows under it after 0.35 s more than a frame.
TEST_F(MainMenu, PickerShowsWhileTheOverlayIsStillUp) {
    OpenMenu();
    test::RunFrames(1);
    Tap("UI_Control/MainMenu/QuickPlay");
    test::RunSeconds(0.2 + 0.05 + 0.4);
    EXPECT_TRUE(Shown("UI_Control/ChoosePlayerCreator/ChoosePlayer(Clone)/Next"));
    EXPECT_TRUE(Shown("UI_Control/GameLoading"));
    test::RunSeconds(2.0);
    EXPECT_FALSE(Shown("UI_Control/GameLoading"));
}

struct LoaderCase {
    const char* name;
    bool trainingPlayed;
    int modeBefore;
    int expectedMode;
};

class Loader : public test::MenuTapDriver, public testing::WithParamInterface<LoaderCase> {};

// Loading the match scene through the loader starts the training course
// while it has never been played, and keeps the mode that was set before.
TEST_P(Loader, ChoosesTrainingUntilTheCourseWasPlayed) {
    const LoaderCase& c = GetParam();
    GameData::saveHasTrainning(c.trainingPlayed);
    GameRule::SaveGameMode(c.modeBefore);
    GameState::SetGameState(GameState::GAME_RUNNING);
    UI_Loading::currentLoadScene = UI_Loading::hardcourt;
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(UI_Loading::kSceneName));
    test::RunFrames(1);
    EXPECT_EQ(eng::World::Instance().activeScene(), "hardcourt");
    EXPECT_EQ(GameRule::currentGameMode, c.expectedMode);
    if (!c.trainingPlayed) {
        EXPECT_EQ(GameRule::lastGameMode, c.modeBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Loader,
                         testing::Values(LoaderCase{"NeverPlayed", false, GameRule::QUICK_PLAYER, GameRule::TRANNING},
                                         LoaderCase{"NeverPlayedTour", false, GameRule::GRAND_SLIM, GameRule::TRANNING},
                                         LoaderCase{"Played", true, GameRule::QUICK_PLAYER, GameRule::QUICK_PLAYER}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu, LoaderReturnsToTheMenus) {
    UI_Loading::currentLoadScene = UI_Loading::mainMenu;
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(UI_Loading::kSceneName));
    test::RunFrames(1);
    EXPECT_EQ(eng::World::Instance().activeScene(), "main_start_UI");
}

// Sent to the background while a tournament match is being loaded, the
// loader keeps the tournament's record.
TEST_F(MainMenu, LoaderSavesTheTournamentWhenSentToTheBackground) {
    GameData::saveHasTrainning(true);
    GameRule::SaveGameMode(GameRule::GRAND_SLIM);
    GameData::saveWorldTourMode(2);  // a Grand Slam
    GameRule::GSCurrentMatch = 2;
    UI_TourInfo::playerVsAI[0] = {4, 9};
    UI_Loading::currentLoadScene = -1;  // loads nothing: the loader stays
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(UI_Loading::kSceneName));
    test::RunFrames(1);
    eng::World::Instance().SetApplicationPaused(true);
    const int n = GameData::readWorldTourMode();
    EXPECT_EQ(GameData::readWorldTourSaveState(n), 0);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(n), 2);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(n), 9);
    EXPECT_EQ(eng::World::Instance().activeScene(), UI_Loading::kSceneName);
}

TEST(UICreator, MissingScreenResourceIsLoggedAndGivesNothing) {
    std::vector<std::string> warnings;
    const int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view m) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
    });
    eng::GameObject* parent = eng::GameObject::Create("Creator");
    UICreator creator;
    EXPECT_EQ(creator.createUI(parent, "UI/Nowhere"), nullptr);
    creator.desdroyUI();  // nothing to destroy
    eng::Log::RemoveSink(sink);
    const std::vector<std::string> expected = {"forget make a UI/Nowhere prefab in Resources folder",
                                               "create Creator UI failed"};
    EXPECT_EQ(warnings, expected);
}

}  // namespace
}  // namespace game
