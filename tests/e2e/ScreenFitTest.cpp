// Every screen a player meets, opened through the real scenes on phones of
// many shapes: each button lies whole inside the window, no two overlap, each
// is big enough for a thumb, and every label's text fits its rectangle, stays
// on the screen and covers no other button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiTexture.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRectMask.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "game/menus/MyButton.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/services/HostScript.h"
#include "game/services/MoreGames.h"
#include "game/services/VeltoSdk.h"

namespace game {
namespace {

// Window size in pixels, written to eng::Screen before the menu opens.
struct ScreenSize {
    int width, height;
};

// One screen to check and the way to reach it. `open` runs once the main menu is up, and `root` is
// looked up only afterwards, so it may name an object that `open` itself brings into being.
struct ScreenCase {
    const char* name;
    std::function<void()> open;  // from the main menu of a player who has done the course
    std::string root;            // the screen's object; its buttons and labels are checked
};

// Walks up the parents and puts each name in front, which gives the slash-separated form that the
// taps and `ScreenCase::root` use, so a path in a failure message can be pasted back into a test.
std::string PathOf(const eng::GameObject& o) {
    std::string path = o.name;
    for (const eng::GameObject* p = o.parent(); p; p = p->parent()) path.insert(0, p->name + "/");
    return path;
}

std::string Describe(const eng::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

// Counts an object as under itself, because the walk starts at `o` and not at its parent. A label
// that sits on the button's own object therefore belongs to that button.
bool Under(const eng::GameObject& o, const eng::GameObject& ancestor) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The mask that clips a widget (a scrolling list's window), if any.
const eng::UiRectMask* ClippedBy(const eng::GameObject& o) {
    // The search starts at the parent, so a mask on the object itself does not count, and the
    // nearest mask wins when several are nested.
    for (const eng::GameObject* p = o.parent(); p; p = p->parent())
        if (const auto* mask = p->GetComponent<eng::UiRectMask>()) return mask;
    return nullptr;
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    // Rectangles must share more than half a pixel on both axes to overlap. With `a` spanning 0 to
    // 100, a neighbour starting at 99.6 only touches (99.6 is not below 99.5), while one starting
    // at 99 overlaps.
    constexpr float kTouching = 0.5f;  // shared edges are fine
    return a.x < b.xMax() - kTouching && b.x < a.xMax() - kTouching && a.y < b.yMax() - kTouching &&
           b.y < a.yMax() - kTouching;
}

// A button and the place it had when it was collected. The pointer does not own the object, so the
// list must not outlive the scene, and the rectangle does not follow later movement.
struct Touchable {
    const eng::GameObject* object;
    eng::Rect rect;  // window pixels
};

// The buttons a player can press on the screen under `root`: retained widgets
// that take input and the legacy GUI's buttons. In a clipped list only the
// items inside its window count.
std::vector<Touchable> TouchablesUnder(const eng::GameObject& root) {
    std::vector<Touchable> found;
    std::vector<eng::UiSelectable*> selectables;
    root.GetComponentsInChildren(selectables, false);
    for (const eng::UiSelectable* s : selectables) {
        if (!s->acceptsInput()) continue;
        // The target graphic is what gets measured; without one the object's own graphic stands
        // in. A selectable with neither has no rectangle to check and is left out.
        const eng::UiGraphic* g = s->targetGraphic ? s->targetGraphic : s->gameObject().GetComponent<eng::UiGraphic>();
        if (!g) continue;
        const eng::Rect r = g->ScreenRect();
        // Drops only buttons that miss the window altogether. One that hangs partly over the edge
        // stays in the list, so that the test reports it as leaving the screen.
        if (!Overlap(r, {0.f, 0.f, static_cast<float>(eng::Screen::width), static_cast<float>(eng::Screen::height)}))
            continue;  // parked beside the screen
        if (const eng::UiRectMask* mask = ClippedBy(s->gameObject())) {
            const eng::Rect window = mask->ScreenRect();
            // An item counts only when it lies whole inside the mask, with no slack: a row half
            // scrolled out of view is cut off by design and would otherwise be judged as a
            // misplaced button.
            if (r.x < window.x || r.xMax() > window.xMax() || r.y < window.y || r.yMax() > window.yMax()) continue;
        }
        found.push_back({&s->gameObject(), r});
    }
    std::vector<MyButton*> legacy;
    root.GetComponentsInChildren(legacy, false);
    // Legacy buttons pass through neither the off-screen nor the mask filter, so one lying beside
    // the window is kept and fails the fit check. Those without a GuiTexture are ignored.
    for (const MyButton* b : legacy)
        if (const auto* picture = b->gameObject().GetComponent<eng::GuiTexture>())
            found.push_back({&b->gameObject(), picture->GetScreenRect()});
    return found;
}

// Each test is one window size paired with one screen, and reaches that screen by taps and calls
// from the main menu.
class ScreenFit : public test::MenuTapDriver, public testing::WithParamInterface<std::tuple<ScreenSize, ScreenCase>> {
protected:
    void SetUp() override {
        MenuTapDriver::SetUp();
        eng::Screen::width = std::get<0>(GetParam()).width;
        eng::Screen::height = std::get<0>(GetParam()).height;
        test::UseScriptedHost();
        VeltoSdk::Launch();
        // The saved state of a player who is past the first-run steps. PlayerPicker and
        // TrainingHints each undo one of these flags in their `open`, before the tap that depends
        // on it.
        GameData::saveHasTrainning(true);
        GameData::saveHasChoosePlayer(1);
        GameData::saveChooseWhichPlayer(12);
    }
};

TEST_P(ScreenFit, EveryButtonAndLabelFitsTheScreen) {
    const auto& [size, screen] = GetParam();
    OpenMenu();
    test::RunFrames(2);
    screen.open();
    test::RunFrames(2);
    eng::GameObject* root = eng::World::Instance().Find(screen.root);
    // A fatal failure inside `open` leaves only the helper or lambda it happens in, so the test
    // still arrives here. This check ends it when the screen did not come up, before its widgets
    // are judged.
    ASSERT_TRUE(root && root->activeInHierarchy()) << screen.root;
    const eng::Rect window{0.f, 0.f, static_cast<float>(size.width), static_cast<float>(size.height)};
    const auto inside = [&](const eng::Rect& r) {
        // Forgives rounding at the window's edge: on an 800 pixel wide window a right edge at
        // 800.5 passes and one at 800.6 fails.
        constexpr float kSlack = 0.5f;
        return r.x >= window.x - kSlack && r.xMax() <= window.xMax() + kSlack && r.y >= window.y - kSlack &&
               r.yMax() <= window.yMax() + kSlack;
    };
    // A thumb needs about 36 reference units (7.5% of the reference height) each way.
    const float thumb = 36.f * eng::UiCanvas::ScaleFactor();
    const std::vector<Touchable> buttons = TouchablesUnder(*root);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Touchable& a = buttons[i];
        EXPECT_TRUE(inside(a.rect)) << PathOf(*a.object) << " at " << Describe(a.rect) << " leaves the screen";
        // Comparing the smaller side covers both directions. At a scale factor of 2 the limit is
        // 36 x 2 - 0.5 = 71.5 pixels, so a button of 200 x 60 fails however wide it is.
        EXPECT_GE(std::min(a.rect.width, a.rect.height), thumb - 0.5f)
            << PathOf(*a.object) << " at " << Describe(a.rect) << " is too small to touch";
        // Starting at `i + 1` compares each pair once and never a button with itself.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Touchable& b = buttons[j];
            // A button nested in another may lie on top of it, so such pairs are exempt whichever
            // of the two comes first in the list.
            if (Under(*a.object, *b.object) || Under(*b.object, *a.object)) continue;
            EXPECT_FALSE(Overlap(a.rect, b.rect)) << PathOf(*a.object) << " at " << Describe(a.rect) << " overlaps "
                                                  << PathOf(*b.object) << " at " << Describe(b.rect);
        }
    }
    // Counts the labels that were really judged, for the final check that the screen shows
    // something.
    size_t shownLabels = 0;
    std::vector<eng::UiText*> labels;
    root->GetComponentsInChildren(labels, false);
    for (const eng::UiText* label : labels) {
        const eng::Rect r = label->ScreenRect();
        // A list's cards parked beside the screen are not cut off, only out of sight.
        if (label->text.empty() || ClippedBy(label->gameObject()) || !Overlap(r, window)) continue;
        ++shownLabels;
        EXPECT_TRUE(inside(r)) << PathOf(label->gameObject()) << " \"" << label->text << "\" at " << Describe(r)
                               << " leaves the screen";
        // Measured with the label's own size, wrapping and line spacing, since a change in any of
        // them can change the space the text needs.
        const eng::TextRenderer::Style style{label->pixelSize(), label->alignment, label->color, label->wrap,
                                             label->lineSpacing};
        // A wrapping label is measured at its rectangle's width, so text that breaks into too many
        // lines fails on height. One that does not wrap passes 0, and its line has to fit by
        // width.
        const glm::vec2 drawn = eng::TextRenderer::Measure(label->text, style, label->wrap ? r.width : 0.f);
        EXPECT_TRUE(drawn.x <= r.width + 1.f && drawn.y <= r.height + 1.f)
            << PathOf(label->gameObject()) << " \"" << label->text << "\" needs " << drawn.x << " x " << drawn.y
            << " but has " << Describe(r);
        // The text as drawn covers no button it does not belong to.
        const eng::Rect ink{r.x + (r.width - drawn.x) * eng::AnchorX(label->alignment),
                            r.y + (r.height - drawn.y) * eng::AnchorY(label->alignment), drawn.x, drawn.y};
        // The drawn text is compared, not the label's rectangle, which may be far wider. Text 60
        // wide in a rectangle 100 wide at x = 10 leaves 40 free; an anchor fraction of 0.5 puts
        // the ink at 10 + 40 x 0.5 = 30. A label is free to cover the button it sits under in the
        // tree.
        for (const Touchable& b : buttons)
            EXPECT_FALSE(!Under(label->gameObject(), *b.object) && Overlap(ink, b.rect))
                << PathOf(label->gameObject()) << " \"" << label->text << "\" covers " << PathOf(*b.object);
    }
    // Without this a screen with no buttons and no visible text would pass, as the loops above
    // would have nothing to check.
    EXPECT_GT(buttons.size() + shownLabels, 0u) << "nothing of the screen is shown";
}

void Tap(const std::string& path) { ASSERT_TRUE(test::TapWidget(path)) << path; }

// Taps a button and waits for the next screen, built behind the 2 s loading overlay.
void TapAndLoad(const std::string& path) {
    Tap(path);
    // Outlasts the overlay by 0.8 s, so the next tap meets the new screen and not the overlay.
    test::RunSeconds(2.8);
}

// Has to start from the main menu. Only the first tap waits for a loading overlay; the opponent
// and court screens follow each other directly, and the last wait covers the load of the match
// scene.
void OpenMatch() {
    TapAndLoad("UI_Control/MainMenu/QuickPlay");
    Tap("UI_Control/SelectPlayerCreator/SelectPlayer/Next");
    Tap("UI_Control/QuickPlay/SelectGround/Play");
    test::RunSeconds(3.0);
    ASSERT_EQ(eng::World::Instance().activeScene(), "hardcourt");
}

void ShowOverlay(int mode) {
    OpenMatch();
    // ShowGameOver takes no argument, so the mode has to be in the static before the call.
    GameOver_UI::currentGameOverMode = mode;
    UI_Playing_Controller::instance->ShowGameOver();
    test::RunSeconds(1.0);
}

// Defined ahead of `kScreens` because that table copies it while being initialised, and globals in
// one source file are initialised in the order they are written.
const std::string kPlaying = "UI_Playing_Controller/UI_Playing_Creator/Playing_UI(Clone)";

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
const ScreenCase kScreens[] = {
    {"MainMenu", [] {}, "UI_Control/MainMenu"},
    {"PlayerPicker",
     [] {
         GameData::saveHasChoosePlayer(0);  // a new player picks who to be first
         TapAndLoad("UI_Control/MainMenu/QuickPlay");
     },
     "UI_Control/ChoosePlayerCreator/ChoosePlayer(Clone)"},
    {"OpponentPicker", [] { TapAndLoad("UI_Control/MainMenu/QuickPlay"); }, "UI_Control/SelectPlayerCreator/SelectPlayer"},
    {"CourtAndFormat",
     [] {
         TapAndLoad("UI_Control/MainMenu/QuickPlay");
         Tap("UI_Control/SelectPlayerCreator/SelectPlayer/Next");
     },
     "UI_Control/QuickPlay/SelectGround"},
    {"WorldTourList", [] { TapAndLoad("UI_Control/MainMenu/WorldTour"); }, "UI_Control/SetCreator/ChooseSet"},
    {"Ranking",
     [] {
         TapAndLoad("UI_Control/MainMenu/WorldTour");
         Tap("UI_Control/SetCreator/ChooseSet/Cup");
     },
     "UI_Control/Ranking"},
    {"RoundScreen",
     [] {
         TapAndLoad("UI_Control/MainMenu/WorldTour");
         Tap("UI_Control/SetCreator/ChooseSet/Next");
     },
     "UI_Control/WorldTour"},
    {"Toss",
     [] {
         TapAndLoad("UI_Control/MainMenu/WorldTour");
         Tap("UI_Control/SetCreator/ChooseSet/Next");
         // Lets the round screen come up before its Play button is tapped.
         test::RunFrames(2);
         TapAndLoad("UI_Control/WorldTour/TourInfo/Play");
     },
     "UI_Control/ServeReady"},
    {"Settings", [] { TapAndLoad("UI_Control/MainMenu/Settings"); }, "UI_Control/Setting"},
    {"ResetDialog",
     [] {
         TapAndLoad("UI_Control/MainMenu/Settings");
         Tap("UI_Control/Setting/Reset");
     },
     "UI_Control/Setting/WithdrawData"},
    {"Store", [] { TapAndLoad("UI_Control/MainMenu/Store"); }, "UI_Store_Creator/UI_Store"},
    {"StoreClothes",
     [] {
         TapAndLoad("UI_Control/MainMenu/Store");
         Tap("UI_Store_Creator/UI_Store/Tabs/Clothes");
     },
     "UI_Store_Creator/UI_Store"},
    {"StoreCap",
     [] {
         TapAndLoad("UI_Control/MainMenu/Store");
         Tap("UI_Store_Creator/UI_Store/Tabs/Cap");
     },
     "UI_Store_Creator/UI_Store"},
    {"StoreScarf",
     [] {
         TapAndLoad("UI_Control/MainMenu/Store");
         Tap("UI_Store_Creator/UI_Store/Tabs/Scarf");
     },
     "UI_Store_Creator/UI_Store"},
    {"BuyConfirmation",
     [] {
         // No balance is set here: the case relies on the one setup leaves being enough for tile
         // 0, while CoinShortage relies on it being too small for tile 6.
         TapAndLoad("UI_Control/MainMenu/Store");
         Tap("UI_Store_Creator/UI_Store/Grid/StoreItem0/BuyButton");
     },
     "UI_Store_Creator/UI_Store/ForBuyGoodWindow"},
    {"CoinShortage",
     [] {
         TapAndLoad("UI_Control/MainMenu/Store");
         Tap("UI_Store_Creator/UI_Store/Grid/StoreItem6/BuyButton");
     },
     "UI_Store_Creator/UI_BuyCoin_Creator"},
    {"QuitDialog", [] { eng::Input::FeedKeyTap(eng::KeyCode::Escape); }, "MoreGames/QuitGameCanvas"},
    {"PromotionPage", [] { MoreGames::Instance()->ShowLocalAd(); }, "MoreGames/PopAd"},
    {"MoreGamesPage", [] { MoreGames::Instance()->OpenMoreGames(); }, "MoreGames/MoreGameList"},
    {"CoinPacks",
     [] {
         OpenMatch();
         ASSERT_TRUE(PresentationLinks::Get().showBuyCoin());
     },
     "UI_BuyCoin"},
    {"TrainingHints",
     [] {
         GameData::saveHasTrainning(false);  // the match scene opens with the course
         OpenMatch();
     },
     "UI_Tranning_Creator"},
    {"Hud", [] { OpenMatch(); }, kPlaying},
    {"PausePanel", [] { ShowOverlay(GameOver_UI::GAME_PAUSE); }, "UI_Playing_Controller"},
    {"RetireDialog",
     [] {
         OpenMatch();
         // The same key brings up the quit dialog on the main menu, so the match has to be open
         // first.
         eng::Input::FeedKeyTap(eng::KeyCode::Escape);
         test::RunSeconds(1.0);
     },
     "UI_Playing_Controller"},
    {"BetweenGames", [] { ShowOverlay(GameOver_UI::SINGLE_GAME_OVER); }, "UI_Playing_Controller"},
    {"Result", [] { ShowOverlay(GameOver_UI::GAME_OVER); }, "UI_Playing_Controller"},
};

// Shapes run from 4:3 (640 x 480) to about 2.22:1 (1600 x 720). 1280 x 720 and 640 x 360 share one
// shape at different pixel counts, which tests scaling apart from layout.
const ScreenSize kSizes[] = {{640, 480}, {800, 480}, {1280, 720}, {1440, 720}, {2340, 1080}, {1600, 720}, {640, 360}};

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFit, testing::Combine(testing::ValuesIn(kSizes), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             // Builds names such as Hud_800x480, so a failure tells both the
                             // screen and the window size.
                             const ScreenSize& s = std::get<0>(info.param);
                             return std::string(std::get<1>(info.param).name) + "_" + std::to_string(s.width) +
                                    "x" + std::to_string(s.height);
                         });

}  // namespace
}  // namespace game
