/*
 * Feeds one pointer to the two button classes and checks the state, colours, cover textures and
 * sounds that result. The LegacyButton fixture builds a MyButton in the middle of the screen;
 * Stroke plays a whole press on it, and the stroke table runs it with many paths. The last test
 * builds a MyButton_Menu of the same size through LegacyLook instead. Each pointer event is
 * followed by a frame before anything is checked, because the buttons react while frames run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiTexture.h"
#include "game/content/GameContent.h"
#include "game/menus/LegacyLook.h"
#include "game/menus/MyButton.h"
#include "game/menus/MyButton_Menu.h"
#include "game/services/AudioControllerUI.h"
#include "support/Frames.h"

namespace game {
namespace {

// A legacy button centred on the screen, 100 x 50 pixels, on an 800 x 480 screen.
class LegacyButton : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        eng::GameObject* o = eng::GameObject::Create("Button");
        o->transform.localPosition = {0.5f, 0.5f, 1.f};
        o->transform.localScale = glm::vec3(0.f);
        auto* texture = o->AddComponent<eng::GuiTexture>();
        // The position is a fraction of the screen, 0.5 x 800 = 400 and 0.5 x 480 = 240, so this
        // inset covers x 350 to 450 and y 215 to 265. The stroke points are chosen around these
        // borders and must move with them.
        texture->pixelInset = {-50.f, -25.f, 100.f, 50.f};
        button = o->AddComponent<MyButton>();
        // The colour test needs this kind of press feedback: it compares the texture with
        // activedColor.
        button->button_actived_type = MyButton::CHANGE_COLOR;
        test::RunFrames(1);
    }
    // One finger: down at the first point, through the others, up at the
    // last, or taken away there by the system.
    void Stroke(const std::vector<glm::vec2>& points, bool cancelled = false) {
        // The list must hold at least one point, since front() and back() are read without a
        // check.
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, points.front());
        test::RunFrames(1);
        // The press has used the first point. Each move gets a frame of its own, so a slide off
        // and back reaches the button as two positions and not just the last one.
        for (size_t i = 1; i < points.size(); ++i) {
            eng::Input::FeedPointerMove(eng::Input::kMousePointer, points[i]);
            test::RunFrames(1);
        }
        // A cancel is fed without a position; only a lift names the last point.
        if (cancelled)
            eng::Input::FeedPointerCancel(eng::Input::kMousePointer);
        else
            eng::Input::FeedPointerUp(eng::Input::kMousePointer, points.back());
        test::RunFrames(1);
    }
    MyButton* button = nullptr;
};

struct StrokeCase {
    // Becomes the end of the test's name, so it must be unique among the cases and hold no spaces.
    const char* name;
    std::vector<glm::vec2> points;
    bool clicked;
    bool cancelled = false;
};

class LegacyButtonStroke : public LegacyButton, public testing::WithParamInterface<StrokeCase> {};

TEST_P(LegacyButtonStroke, ClicksOnlyWhenPressAndLiftAreOnIt) {
    Stroke(GetParam().points, GetParam().cancelled);
    EXPECT_EQ(button->isClicked, GetParam().clicked);
    // Holds for every case: a stroke that ends outside or is cancelled must not leave the button
    // stuck in ACTIVED.
    EXPECT_EQ(button->button_state, MyButton::NORMAL);
}

// The point {450, 265} is the corner of the touch area and still clicks, so the borders belong to
// it, while x = 455 is 5 pixels past. SlideOffAndBack clicks although it passed x = 600; the same
// path ended by a cancel does not.
INSTANTIATE_TEST_SUITE_P(
    Strokes, LegacyButtonStroke,
    testing::Values(StrokeCase{"Tap", {{400.f, 240.f}}, true}, StrokeCase{"TapOnTheBorder", {{450.f, 265.f}}, true},
                    StrokeCase{"SlideOffAndLift", {{400.f, 240.f}, {600.f, 240.f}}, false},
                    StrokeCase{"SlideOffAndBack", {{400.f, 240.f}, {600.f, 240.f}, {410.f, 250.f}}, true},
                    StrokeCase{"CancelledOnIt", {{400.f, 240.f}}, false, true},
                    StrokeCase{"CancelledAfterSlidingBack", {{400.f, 240.f}, {600.f, 240.f}, {410.f, 250.f}}, false,
                               true},
                    StrokeCase{"BeganOutside", {{600.f, 240.f}, {400.f, 240.f}}, false},
                    // The centred inset's picture is where the touch area is, not beside it.
                    StrokeCase{"RightOfThePicture", {{455.f, 240.f}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegacyButton, PressShowsThePressedColourUntilLifted) {
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunFrames(1);
    auto* texture = button->gameObject().GetComponent<eng::GuiTexture>();
    EXPECT_EQ(button->button_state, MyButton::ACTIVED);
    EXPECT_EQ(texture->color, button->activedColor);
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunFrames(1);
    EXPECT_EQ(texture->color, button->normalColor);
}

TEST_F(LegacyButton, DisabledIgnoresTouchesUntilNormalAgain) {
    // The disabled stroke comes first, while isClicked is still false from the start; after a
    // successful click the flag could not show that a touch was ignored.
    button->button_state = MyButton::DISABLE;
    Stroke({{400.f, 240.f}});
    EXPECT_FALSE(button->isClicked);
    button->button_state = MyButton::NORMAL;
    Stroke({{400.f, 240.f}});
    EXPECT_TRUE(button->isClicked);
}

TEST_F(LegacyButton, IdsCountUpFromZero) {
    EXPECT_EQ(button->id, 0);
    eng::GameObject* other = eng::GameObject::Create("Other");
    other->AddComponent<eng::GuiTexture>();
    auto* second = other->AddComponent<MyButton>();
    // No frame runs after this button is added, so Init is called by hand before its id is read.
    second->Init();
    EXPECT_EQ(second->id, 1);
}

TEST_F(LegacyButton, CoinVoicePlaysTheCoinAndThePressClip) {
    // The content is registered before the prefab is instantiated by name.
    RegisterGameContent();
    eng::Resources::Instantiate("AudioControllerUI");
    ASSERT_NE(AudioControllerUI::instance, nullptr);
    // Only the press is fed: both clips must already be playing while the finger is down.
    button->buttonVoice = MyButton::Coin;
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunFrames(1);
    EXPECT_TRUE(AudioControllerUI::instance->Source(AudioNameUI::Coin)->isPlaying());
    EXPECT_TRUE(AudioControllerUI::instance->Source(AudioNameUI::ButtonPress)->isPlaying());
}

// The menus' twin: the click asks for the menu's button sound alone, the press
// shows its cover picture and lifting hides it again, and the colour it was
// given stays.
TEST(MenuButton, PressPlaysOnlyTheMenuClickAndSwapsItsCover) {
    eng::Screen::width = 800;
    eng::Screen::height = 480;
    RegisterGameContent();
    eng::Resources::Instantiate("AudioControllerUI");
    ASSERT_NE(AudioControllerUI::instance, nullptr);
    MyButton_Menu* button = LegacyLook::MenuButton(nullptr, "Menu", "Go", {0.5f, 0.5f}, {-50.f, -25.f, 100.f, 50.f},
                                                   glm::vec4(1.f), 1.f);
    test::RunFrames(1);
    auto* texture = button->gameObject().GetComponent<eng::GuiTexture>();
    // Differs from the white passed to MenuButton, so a button that reset or tinted the colour
    // would be noticed.
    const glm::vec4 given{0.1f, 0.2f, 0.3f, 0.5f};
    texture->color = given;
    EXPECT_EQ(button->relativeGUI->texture, nullptr);
    // The same borders as the legacy button, asked of the hit test directly: x = 455 is outside,
    // the corner {450, 265} inside.
    EXPECT_FALSE(button->IsPosIn(455.f, 240.f, nullptr));
    EXPECT_TRUE(button->IsPosIn(450.f, 265.f, nullptr));

    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunFrames(1);
    EXPECT_EQ(button->relativeGUI->texture, button->buttonTexture[1]);
    // The menu's button sound is the only one asked for; the press clip stays silent.
    EXPECT_FALSE(AudioControllerUI::instance->Source(AudioNameUI::ButtonPress)->isPlaying());
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunFrames(1);
    EXPECT_TRUE(button->isClicked);
    EXPECT_EQ(button->relativeGUI->texture, nullptr);
    EXPECT_EQ(texture->color, given);

    // Disabling shows the same cover as a press, at once and without a frame in between.
    button->SetState(MyButton::DISABLE);
    EXPECT_EQ(button->relativeGUI->texture, button->buttonTexture[1]);
}

}  // namespace
}  // namespace game
