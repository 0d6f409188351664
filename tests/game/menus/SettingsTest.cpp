/*
 * Drives the settings panel by tapping its widgets and checks the saved values, the menu music and
 * the toggles. Every test goes through Open, which loads the menu scene and taps Settings; values
 * that the panel should find already saved are written before it. Reread loads the data again, so
 * a check after it sees what was stored and not just what was left in memory.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/UiToggle.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "game/services/AudioControllerUI.h"

namespace game {
namespace {

class Settings : public test::MenuTapDriver {
protected:
    const std::string options = "UI_Control/Setting/ChooseSetObject/";
    void Open() {
        OpenMenu();
        test::RunFrames(1);
        // A failed assertion here returns from Open only; the calling test runs on and fails at
        // its own next step.
        ASSERT_TRUE(Tap("UI_Control/MainMenu/Settings"));
    }
    // What the saved data say after a fresh read.
    static void Reread() { GameData::Init(); }
};

TEST_F(Settings, MusicSwitchStopsAndStartsTheMenuMusic) {
    Open();
    ASSERT_NE(AudioControllerUI::instance, nullptr);
    // The same source is kept through both taps, so the switch has to stop and restart this one.
    eng::AudioSource* music = AudioControllerUI::instance->Source(AudioNameUI::MainMenu);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(Shown(options + "Music/On"));
    ASSERT_TRUE(Tap(options + "Music"));
    Reread();
    EXPECT_FALSE(GameData::readMusic());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Shown(options + "Music/Off"));
    EXPECT_FALSE(Shown(options + "Music/On"));
    // The second tap must bring back both the saved value and the sound, without opening the panel
    // again.
    ASSERT_TRUE(Tap(options + "Music"));
    EXPECT_TRUE(GameData::readMusic());
    EXPECT_TRUE(music->isPlaying());
}

struct SwitchCase {
    const char* name;
    // Path of the widget below the options object, as in "Best of/5".
    const char* tap;
    // The GameData getter for the setting that the tap changes.
    bool (*read)();
    bool after;
};

class SettingsChoice : public Settings, public testing::WithParamInterface<SwitchCase> {};

// Each switch or choice writes its setting; the panel shows the saved value when opened again.
TEST_P(SettingsChoice, PersistsAndShowsAgain) {
    const SwitchCase& c = GetParam();
    Open();
    ASSERT_TRUE(Tap(options + c.tap));
    Reread();
    EXPECT_EQ(c.read(), c.after);
    ASSERT_TRUE(Tap("UI_Control/Setting/Back"));
    ASSERT_TRUE(Tap("UI_Control/MainMenu/Settings"));
    // Closing and opening the panel must not write another value over the saved one.
    EXPECT_EQ(c.read(), c.after);
}

// For the two choices, true stands for "4-4" and for best of three. Best of three is also what the
// panel shows with nothing saved, so the BestOfThree case taps an option that is already on, and
// it must stay on.
INSTANTIATE_TEST_SUITE_P(
    Options, SettingsChoice,
    testing::Values(SwitchCase{"SoundOff", "Sound", &GameData::readSound, false},
                    SwitchCase{"TieBreakOff", "Tie-break", &GameData::readIsTieBreak, false},
                    SwitchCase{"SetsStartAtFourAll", "Set starts at/4-4", &GameData::readNumberOfGames, true},
                    SwitchCase{"SetsStartAtLove", "Set starts at/0-0", &GameData::readNumberOfGames, false},
                    SwitchCase{"BestOfFive", "Best of/5", &GameData::readNumberOfSets, false},
                    SwitchCase{"BestOfThree", "Best of/3", &GameData::readNumberOfSets, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, ChoiceTogglesShowTheSavedValue) {
    // Saved before Open, because the panel has to pick the value up when it is shown; 1 selects
    // "4-4". The number of sets is left at its default.
    GameData::saveNumberOfGames(1);
    Open();
    const auto isOn = [&](const std::string& path) {
        eng::GameObject* o = eng::World::Instance().Find(options + path);
        // A path without an object counts as off, and the check keeps a null pointer from being
        // used.
        return o && o->GetComponent<eng::UiToggle>()->isOn();
    };
    EXPECT_TRUE(isOn("Set starts at/4-4"));
    EXPECT_FALSE(isOn("Set starts at/0-0"));
    EXPECT_TRUE(isOn("Best of/3"));
    EXPECT_FALSE(isOn("Best of/5"));
}

struct ResetCase {
    const char* name;
    // Name of the dialog's button, appended to the dialog's path.
    const char* answer;
    bool cleared;
};

class CareerReset : public Settings, public testing::WithParamInterface<ResetCase> {};

TEST_P(CareerReset, OnlyYesClearsTheWorldTour) {
    GameData::saveWorldTourHasPass(0);
    // Marks tournament 3 as entered with state 0, so that there is something to clear; -1 means
    // not entered.
    GameData::saveWorldTourSaveState(3, 0);
    Open();
    ASSERT_TRUE(Tap("UI_Control/Setting/Reset"));
    ASSERT_TRUE(Tap(std::string("UI_Control/Setting/WithdrawData/") + GetParam().answer));
    // Both answers must close the dialog.
    EXPECT_FALSE(Shown("UI_Control/Setting/WithdrawData"));
    // After No the state is still 0, so the comparison gives false; after Yes it is -1 and gives
    // true.
    EXPECT_EQ(GameData::readWorldTourSaveState(3) == -1, GetParam().cleared);
}

INSTANTIATE_TEST_SUITE_P(Answers, CareerReset,
                         testing::Values(ResetCase{"No", "No", false}, ResetCase{"Yes", "Yes", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
