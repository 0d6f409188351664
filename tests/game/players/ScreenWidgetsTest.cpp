/*
 * Checks that ScreenWidgets answers from the screens as they are now, even after it has found a
 * button once. The parameterized test builds a canvas with a panel and a button, looks, applies
 * one change from the table and looks again through the same ScreenWidgets; the last test starts
 * with no panel at all. Both work in the one shared World and clear it at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/players/ScreenWidgets.h"
#include "support/Frames.h"

namespace game {
namespace {

// What the autoplayer keeps of a lookup must follow the screens as they
// change between two looks, as a search made afresh would.
eng::GameObject* AddButton(const char* name, eng::GameObject* panel) {
    eng::GameObject* button = eng::GameObject::Create(name, panel);
    button->AddComponent<eng::UiImage>();
    button->AddComponent<eng::UiButton>();
    return button;
}

// The objects a change works on: the panel, its button and another object.
struct Screen {
    eng::GameObject *panel, *button, *elsewhere;
};

struct Change {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work
    // through the Screen they are given.
    void (*make)(const Screen&);
    bool shownAfter;
};

class ScreenWidgetsChange : public testing::TestWithParam<Change> {};

TEST_P(ScreenWidgetsChange, IsSeenAtTheNextLook) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::UiCanvas>();
    Screen screen;
    screen.panel = eng::GameObject::Create("SingleGameOver", canvas);
    screen.button = AddButton("Continue", screen.panel);
    screen.elsewhere = eng::GameObject::Create("Elsewhere");
    test::RunFrames(1);
    ScreenWidgets screens;
    // The first look has to succeed, otherwise there is no found button for the change to put out
    // of date.
    ASSERT_TRUE(screens.Shown("SingleGameOver", "Continue"));
    ASSERT_TRUE(screens.CentreOf("SingleGameOver", "Continue"));
    GetParam().make(screen);
    test::RunFrames(1);
    EXPECT_EQ(screens.Shown("SingleGameOver", "Continue"), GetParam().shownAfter);
    EXPECT_EQ(screens.CentreOf("SingleGameOver", "Continue").has_value(), GetParam().shownAfter);
    // Objects left here would still be in the World for the next row, which creates a
    // SingleGameOver of its own.
    eng::World::Instance().Clear();
}

// ButtonMovedAway leaves the button active and still named Continue; it stops counting as shown
// because it is no longer under the panel.
INSTANTIATE_TEST_SUITE_P(
    ScreenWidgets, ScreenWidgetsChange,
    testing::Values(
        Change{"PanelHidden", [](const Screen& s) { s.panel->SetActive(false); }, false},
        Change{"ButtonHidden", [](const Screen& s) { s.button->SetActive(false); }, false},
        Change{"PanelDestroyed", [](const Screen& s) { eng::Destroy(s.panel); }, false},
        Change{"ButtonMovedAway", [](const Screen& s) { s.button->SetParent(s.elsewhere, false); }, false},
        // The first panel goes and another of the same name comes up.
        Change{"PanelReplaced",
               [](const Screen& s) {
                   eng::Destroy(s.panel);
                   AddButton("Continue", eng::GameObject::Create("SingleGameOver"));
               },
               true},
        Change{"NothingChanged", [](const Screen&) {}, true}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(ScreenWidgets, APanelThatComesUpLaterIsFound) {
    ScreenWidgets screens;
    EXPECT_FALSE(screens.Shown("GameFinish", "NextRound"));
    test::RunFrames(1);
    eng::GameObject* panel = eng::GameObject::Create("GameFinish");
    panel->SetActive(false);
    AddButton("NextRound", panel);
    EXPECT_FALSE(screens.Shown("GameFinish", "NextRound"));
    panel->SetActive(true);
    // No frame runs between SetActive and this look, so the panel must be found at once.
    EXPECT_TRUE(screens.Shown("GameFinish", "NextRound"));
    eng::World::Instance().Clear();
}

}  // namespace
}  // namespace game
