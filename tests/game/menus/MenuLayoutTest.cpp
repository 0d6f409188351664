/*
 * Opens four menu screens by tapping through from the main menu and checks that their widgets keep
 * clear of the panel's edge. Each case carries the function that reaches its screen, the path its
 * widgets share, and the names expected on or off the panel. The test body measures the panel
 * first, then compares each listed widget with it. A widget's box is the union of the visible
 * graphics in its subtree, so a label that sticks out of its button counts too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiGraphic.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"

namespace game {
namespace {

// Titles and buttons sit inside the panel they belong to, clear of its edge,
// and the screen's other buttons stand off it rather than across its edge.
struct PanelCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Returns nothing, as the ASSERT macros used inside it require.
    std::function<void()> open;  // from the main menu
    // Ends in a slash, because widget names are appended to it directly.
    std::string screen;
    std::vector<const char*> inside;   // widgets of the screen that lie on its "Panel"
    std::vector<const char*> outside = {};  // widgets that lie off it
};
// GoogleTest calls this to show the parameter; without it, it would print the struct's raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class MenuPanel : public test::MenuTapDriver, public testing::WithParamInterface<PanelCase> {};

TEST_P(MenuPanel, HoldsItsTitleAndButtons) {
    const PanelCase& c = GetParam();
    // With a player already chosen, Quick Play leads to the opponent picker, whose Next button the
    // CourtScreen case taps, and not to the player picker.
    GameData::saveHasChoosePlayer(1);
    OpenMenu();
    test::RunFrames(1);
    c.open();
    // What is drawn of a widget and everything under it.
    const auto rectOf = [&](const std::string& part) {
        eng::GameObject* o = eng::World::Instance().Find(c.screen + part);
        // EXPECT and not ASSERT, since the lambda returns a value. A missing widget is reported
        // and yields an empty box.
        EXPECT_TRUE(o && o->activeInHierarchy()) << part;
        std::vector<eng::UiGraphic*> drawn;
        if (o) o->GetComponentsInChildren(drawn);
        eng::Rect all{};
        for (eng::UiGraphic* g : drawn) {
            if (!g->gameObject().activeInHierarchy()) continue;
            const eng::Rect r = g->ScreenRect();
            // Zero width means no box has been taken yet. The first one is copied, as merging it
            // with the empty box would stretch the result to the origin.
            if (all.width == 0.f) {
                all = r;
                continue;
            }
            const float x0 = std::min(all.x, r.x), y0 = std::min(all.y, r.y);
            // Boxes spanning x 100 to 200 and 180 to 260 merge into x 100, width 160.
            all = {x0, y0, std::max(all.xMax(), r.xMax()) - x0, std::max(all.yMax(), r.yMax()) - y0};
        }
        return all;
    };
    const eng::Rect panel = rectOf("Panel");
    const float margin = 8.f;
    for (const char* part : c.inside) {
        const eng::Rect r = rectOf(part);
        EXPECT_GE(r.x, panel.x + margin) << part;
        EXPECT_LE(r.xMax(), panel.xMax() - margin) << part;
        EXPECT_GE(r.y, panel.y + margin) << part;
        EXPECT_LE(r.yMax(), panel.yMax() - margin) << part;
    }
    for (const char* part : c.outside) {
        const eng::Rect r = rectOf(part);
        // Being wholly past one side is enough, and touching counts as clear: with a panel from x
        // 200 to 600, a widget ending at 200 passes.
        EXPECT_TRUE(r.xMax() <= panel.x || r.x >= panel.xMax() || r.yMax() <= panel.y || r.y >= panel.yMax())
            << part << " lies across the panel's edge";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuPanel,
    testing::Values(PanelCase{"Ranking",
                              [] {
                                  ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/WorldTour"));
                                  // Covers the pause after the click and the loading overlay,
                                  // which stays up for 2 s after it is told to hide.
                                  test::RunSeconds(2.8);
                                  ASSERT_TRUE(test::TapWidget("UI_Control/SetCreator/ChooseSet/Cup"));
                                  test::RunFrames(2);
                              },
                              "UI_Control/Ranking/",
                              {"Title", "Back", "Row0", "Row15", "Row16", "Row31"}},
                    PanelCase{"RoundScreen",
                              [] {
                                  ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/WorldTour"));
                                  test::RunSeconds(2.8);
                                  ASSERT_TRUE(test::TapWidget("UI_Control/SetCreator/ChooseSet/Next"));
                                  test::RunFrames(2);
                              },
                              "UI_Control/WorldTour/TourInfo/",
                              {"TourName", "Back", "Play"}},
                    PanelCase{"CourtScreen",
                              [] {
                                  ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/QuickPlay"));
                                  test::RunSeconds(2.8);
                                  ASSERT_TRUE(test::TapWidget("UI_Control/SelectPlayerCreator/SelectPlayer/Next"));
                                  test::RunFrames(2);
                              },
                              "UI_Control/QuickPlay/SelectGround/",
                              {"Title", "Hard", "Clay", "Grass", "Length", "Games1", "Games3", "Games5"},
                              {"Back", "Store", "Play"}},
                    PanelCase{"TossScreen",
                              [] {
                                  ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/WorldTour"));
                                  test::RunSeconds(2.8);
                                  ASSERT_TRUE(test::TapWidget("UI_Control/SetCreator/ChooseSet/Next"));
                                  test::RunFrames(2);
                                  // The toss lies one step beyond the round screen, and Play is
                                  // followed by another long wait before anything is measured.
                                  ASSERT_TRUE(test::TapWidget("UI_Control/WorldTour/TourInfo/Play"));
                                  test::RunSeconds(2.8);
                              },
                              "UI_Control/ServeReady/",
                              {"Title", "Player", "PlayerName", "AI", "Toss"},
                              {"Back", "Leave"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
