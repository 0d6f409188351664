/*
 * Checks the small helper components of the legacy screen GUI: font size by screen height, scaling
 * of picture insets, the dimming mask, hiding of off-screen pictures and the pulsing button. Each
 * test builds its own objects, then either activates them or runs frames and reads the result. The
 * screen size is static, so tests that depend on it set it first.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/GuiTexture.h"
#include "game/menus/FontSelect.h"
#include "game/menus/GUITestureScale.h"
#include "game/menus/HuXiAnim.h"
#include "game/menus/PanelMask.h"
#include "game/menus/UIHideSwitcher.h"
#include "support/Frames.h"

namespace game {
namespace {

struct FontCase {
    int height;
    int size;
};

class FontSize : public testing::TestWithParam<FontCase> {};

TEST_P(FontSize, FollowsTheScreenHeight) { EXPECT_EQ(FontSelect::setFontSize(GetParam().height), GetParam().size); }

// The cases stand on both sides of each step: 0 below 300, 1 up to 399, 2 up to 589, 3 up to and
// including 1000, and 4 above.
INSTANTIATE_TEST_SUITE_P(Heights, FontSize,
                         testing::Values(FontCase{299, 0}, FontCase{300, 1}, FontCase{399, 1}, FontCase{400, 2},
                                         FontCase{589, 2}, FontCase{590, 3}, FontCase{1000, 3}, FontCase{1001, 4}));

TEST(FontSelect, TextTakesTheSlotsSizeAndShadowFollows) {
    eng::Screen::height = 480;
    eng::GameObject* o = eng::GameObject::Create("Text");
    // The object stays inactive until its shadow and font list are filled in, because the size is
    // applied when it becomes active.
    o->SetActive(false);
    auto* text = o->AddComponent<eng::GuiText>();
    eng::GameObject* s = eng::GameObject::Create("Shadow");
    auto* shadow = s->AddComponent<eng::GuiText>();
    auto* font = o->AddComponent<FontSelect>();
    font->txtShadow = shadow;
    font->fonts = {10, 12};  // fewer slots than sizes: the choice is held to the last one
    o->SetActive(true);
    // Height 480 asks for size 2, but the list has only slots 0 and 1. The choice is held to 1,
    // which gives the 12 for both texts.
    EXPECT_EQ(font->textSize, 1);
    EXPECT_EQ(text->fontSize, 12);
    EXPECT_EQ(shadow->fontSize, 12);
    font->setText("Hello");
    EXPECT_EQ(shadow->text, "Hello");
}

TEST(FontSelect, ExtendedChoiceUsesTheHeightList) {
    eng::GameObject* o = eng::GameObject::Create("Text");
    auto* font = o->AddComponent<FontSelect>();
    font->heightList = {320, 480, 720};
    // The result is the number of entries not above the height: 300 is below 320 and gives 0, 480
    // reaches the second entry and gives 2, and 2000 passes the third and gives 3, one more than
    // the last index.
    EXPECT_EQ(font->setFontSizeExtend(300), 0);
    EXPECT_EQ(font->setFontSizeExtend(480), 2);
    EXPECT_EQ(font->setFontSizeExtend(2000), 3);
}

TEST(GUITestureScale, InsetFollowsTheScreen) {
    // Twice 800 x 480 in both directions, so the inset doubles: -50 becomes -100 and the height 40
    // becomes 80.
    eng::Screen::width = 1600;
    eng::Screen::height = 960;
    eng::GameObject* o = eng::GameObject::Create("Picture");
    o->SetActive(false);
    auto* t = o->AddComponent<eng::GuiTexture>();
    t->pixelInset = {-50.f, -20.f, 100.f, 40.f};
    o->AddComponent<GUITestureScale>();
    o->SetActive(true);
    EXPECT_FLOAT_EQ(t->pixelInset.x, -100.f);
    EXPECT_FLOAT_EQ(t->pixelInset.height, 80.f);
    // The screen size outlives this test, so it is set back to the size the insets are laid out
    // for.
    eng::Screen::width = 800;
    eng::Screen::height = 480;
}

TEST(PanelMask, DimsWhileADialogIsOpen) {
    eng::GameObject* dialog = eng::GameObject::Create("Dialog");
    eng::GameObject* mask = eng::GameObject::Create("Mask");
    auto* panel = eng::GameObject::Create("PanelMask")->AddComponent<PanelMask>();
    panel->quitGame = dialog;
    panel->mask = mask;
    dialog->SetActive(false);
    // The mask follows the dialog from frame to frame, so a frame has to run after each change.
    test::RunFrames(1);
    EXPECT_FALSE(mask->activeSelf());
    dialog->SetActive(true);
    test::RunFrames(1);
    EXPECT_TRUE(mask->activeSelf());
}

struct ScreenCase {
    float x, y;
    bool visible;
};

class HideSwitcher : public testing::TestWithParam<ScreenCase> {};

TEST_P(HideSwitcher, OwnPictureIsDrawnOnlyOnScreen) {
    eng::Screen::width = 800;
    eng::Screen::height = 480;
    eng::GameObject* o = eng::GameObject::Create("Page");
    o->transform.localPosition = {GetParam().x, GetParam().y, 0.f};
    // With scale 0 the picture gets its size from the inset: 400 x 240, half the screen each way.
    o->transform.localScale = glm::vec3(0.f);
    auto* t = o->AddComponent<eng::GuiTexture>();
    t->pixelInset = {0.f, 0.f, 400.f, 240.f};
    auto* switcher = o->AddComponent<UIHideSwitcher>();
    test::RunFrames(2);
    EXPECT_TRUE(switcher->isTextureItSelf);
    EXPECT_EQ(t->enabled(), GetParam().visible);
}

// On the left the limit lies between -0.9 and -1.2, so a page about one screen away is still
// enabled.
INSTANTIATE_TEST_SUITE_P(Places, HideSwitcher,
                         testing::Values(ScreenCase{0.2f, 0.2f, true}, ScreenCase{1.2f, 0.2f, false},
                                         ScreenCase{-0.9f, 0.f, true}, ScreenCase{-1.2f, 0.f, false}));

// The pulse waits half a second, then breathes to 80 % and back in 0.8 s legs.
TEST(HuXiAnim, BreathesAfterHalfASecond) {
    eng::GameObject* o = eng::GameObject::Create("Button");
    o->transform.localScale = {2.f, 2.f, 1.f};
    o->AddComponent<HuXiAnim>();
    // 0.45 s is still inside the half-second wait, so the scale has not moved.
    test::RunSeconds(0.45);
    EXPECT_NEAR(o->transform.localScale.x, 2.f, 1e-3f);
    test::RunSeconds(0.8);
    // At 1.25 s the first leg is 0.75 s old and nearly done. 80 % of 2 is 1.6, and the tolerance
    // covers the missing 0.05 s. Only x and y pulse, so z stays 1.
    EXPECT_NEAR(o->transform.localScale.x, 1.6f, 0.05f);
    EXPECT_FLOAT_EQ(o->transform.localScale.z, 1.f);
    test::RunSeconds(0.8);
    // At 2.05 s the way back is almost finished, again 0.05 s short of the full size.
    EXPECT_NEAR(o->transform.localScale.x, 2.f, 0.05f);
}

}  // namespace
}  // namespace game
