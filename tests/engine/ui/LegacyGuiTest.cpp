/*
 * Checks where legacy GUI elements land on the screen and which points hit them, then that
 * immediate-mode labels are queued anew each frame. LegacyHit writes the parameter's size into the
 * global screen metrics, and its tests work out the expected rectangles from that same size. The
 * plain tests that follow use fixed coordinates, so they depend on the metrics being back at 800 x
 * 480.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/GuiTexture.h"
#include "support/Frames.h"

namespace {

// The three classes of screen width the game adapts to: above 850, 750 to 850, below 750.
struct ScreenClass {
    const char* name;
    int width, height;
};
// Googletest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ScreenClass& c, std::ostream* os) { *os << c.name; }
class LegacyHit : public testing::TestWithParam<ScreenClass> {
protected:
    void SetUp() override {
        eng::Screen::width = GetParam().width;
        eng::Screen::height = GetParam().height;
    }
    // The metrics are static and outlive the test. TextRectangleFollowsItsAnchor expects its
    // centre at (400, 240), which holds only on an 800 x 480 screen.
    void TearDown() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
    }
};

TEST_P(LegacyHit, InsetScaledByTheScreenMetricsIncludingBorders) {
    const float W = static_cast<float>(GetParam().width), H = static_cast<float>(GetParam().height);
    // The axes scale separately: 1280 x 720 gives 1.6 across but 1.5 up, while 640 x 384 gives 0.8
    // for both.
    const float sx = W / 800.f, sy = H / 480.f;
    eng::GameObject* o = eng::GameObject::Create("button");
    o->transform.localPosition = {0.25f, 0.5f, 10.f};
    // With no scale in x and y the screen adds nothing to the size, so the rectangle's size comes
    // from the inset alone.
    o->transform.localScale = {0.f, 0.f, 1.f};
    auto* t = o->AddComponent<eng::GuiTexture>();
    // Designed on the 800 x 480 screen as 100 x 40 pixels, 10 pixels right of the point.
    t->pixelInset = eng::GuiElement::Scaled(eng::Rect{10.f, 0.f, 100.f, 40.f}, sx, sy);
    eng::Rect r = t->GetScreenRect();
    // On the 1280 x 720 screen this is 320 + 16 = 336, with y at 360 and a size of 160 x 60.
    EXPECT_FLOAT_EQ(r.x, 0.25f * W + 10.f * sx);
    EXPECT_FLOAT_EQ(r.y, 0.5f * H);
    EXPECT_FLOAT_EQ(r.width, 100.f * sx);
    EXPECT_FLOAT_EQ(r.height, 40.f * sy);
    EXPECT_TRUE(t->HitTest({r.x, r.y}));
    // The far corner counts as a hit, so the borders are inclusive; a hundredth of a pixel beyond
    // them misses.
    EXPECT_TRUE(t->HitTest({r.xMax(), r.yMax()}));
    EXPECT_TRUE(t->HitTest({r.x + r.width / 2, r.y + r.height / 2}));
    EXPECT_FALSE(t->HitTest({r.x - 0.01f, r.y}));
    EXPECT_FALSE(t->HitTest({r.x, r.yMax() + 0.01f}));
}

TEST_P(LegacyHit, ScaleIsAFractionOfTheScreenCentredOnThePosition) {
    const float W = static_cast<float>(GetParam().width), H = static_cast<float>(GetParam().height);
    eng::GameObject* o = eng::GameObject::Create("panel");
    o->transform.localPosition = {0.5f, 0.5f, 0.f};
    o->transform.localScale = {0.5f, 0.25f, 1.f};
    auto* t = o->AddComponent<eng::GuiTexture>();
    eng::Rect r = t->GetScreenRect();
    // Half the width centred on 0.5 starts at 0.5 - 0.25 = 0.25, and a quarter of the height
    // starts at 0.5 - 0.125 = 0.375.
    EXPECT_FLOAT_EQ(r.x, 0.25f * W);
    EXPECT_FLOAT_EQ(r.width, 0.5f * W);
    EXPECT_FLOAT_EQ(r.y, 0.375f * H);
    EXPECT_FLOAT_EQ(r.height, 0.25f * H);
}

INSTANTIATE_TEST_SUITE_P(Classes, LegacyHit,
                         testing::Values(ScreenClass{"large", 1280, 720}, ScreenClass{"equal", 800, 480},
                                         ScreenClass{"small", 640, 384}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyGui, NegativeInsetCoversTheSameArea) {
    eng::GameObject* o = eng::GameObject::Create("flipped");
    o->transform.localScale = {0.f, 0.f, 1.f};
    auto* t = o->AddComponent<eng::GuiTexture>();
    // Negative sizes reach back from the corner at (100, 100), so the area is x 50 to 100 and y 80
    // to 100.
    t->pixelInset = eng::Rect{100.f, 100.f, -50.f, -20.f};
    EXPECT_TRUE(t->HitTest({75.f, 90.f}));
    EXPECT_FALSE(t->HitTest({101.f, 90.f}));
}

TEST(LegacyGui, TextRectangleFollowsItsAnchor) {
    eng::GameObject* o = eng::GameObject::Create("caption");
    o->transform.localPosition = {0.5f, 0.5f, 0.f};
    auto* t = o->AddComponent<eng::GuiText>();
    t->text = "Deuce";
    t->fontSize = 30;
    t->anchor = eng::TextAnchor::MiddleCenter;
    eng::Rect r = t->GetScreenRect();
    // The exact width depends on the font, so it only gets a lower bound; the centre must hold
    // whatever the width is.
    EXPECT_GT(r.width, 40.f);
    EXPECT_NEAR(r.x + r.width / 2, 400.f, 0.01f);
    EXPECT_NEAR(r.y + r.height / 2, 240.f, 0.01f);
    EXPECT_TRUE(t->HitTest({400.f, 240.f}));
}

struct Labeller : eng::Component {
    int frame = 0;
    void OnGUI() override {
        ++frame;
        // Red is set in the first frame only, so the second frame shows whether the colour carries
        // over.
        if (frame == 1) eng::Gui::color = {1.f, 0.f, 0.f, 1.f};
        eng::Gui::BeginVertical();
        eng::Gui::LayoutLabel("first");
        eng::Gui::LayoutLabel("second");
    }
};

TEST(ImmediateGui, LabelsQueueEachFrameAfresh) {
    eng::GameObject::Create("gui")->AddComponent<Labeller>();
    test::RunFrames(1);
    ASSERT_EQ(eng::Gui::queuedCount(), 2u);
    EXPECT_EQ(eng::Gui::QueuedText(0), "first");
    EXPECT_EQ(eng::Gui::QueuedText(1), "second");
    // Two labels after the second frame, not four, show that the queue was emptied in between, and
    // white shows that the colour was reset too.
    test::RunFrames(1);
    EXPECT_EQ(eng::Gui::queuedCount(), 2u);
    EXPECT_EQ(eng::Gui::color, glm::vec4(1.f));
    // Index 5 is past the two queued labels and yields an empty text.
    EXPECT_EQ(eng::Gui::QueuedText(5), "");
}

}  // namespace
