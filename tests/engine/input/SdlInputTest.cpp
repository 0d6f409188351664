/*
 * Builds SDL events by hand and passes them through SdlInput::Feed, then checks the touches and
 * keys that Input reports after a frame. The window is half the size of the screen and SDL counts
 * y downwards, so positions are both scaled by two and flipped. No SDL window is opened here; the
 * window size is passed along with each event.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "support/Frames.h"

using namespace eng;

namespace {
constexpr int kWindowW = 400, kWindowH = 240;  // half the screen's 800 x 480 pixels

// A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger; the default 0
// stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID touch = 3, SDL_FingerID finger = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
// Drops the result; tests that care whether an event was taken call SdlInput::Feed themselves.
void Feed(const SDL_Event& e) { SdlInput::Feed(e, kWindowW, kWindowH); }
}  // namespace

class SdlInputTest : public testing::Test {
protected:
    // Screen is shared static state that the expected positions depend on, so it is set before
    // every test.
    void SetUp() override {
        Screen::width = 800;
        Screen::height = 480;
    }
};

TEST_F(SdlInputTest, MouseIsATouchWithYUpInScreenPixels) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 40));
    test::RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // x is 100 * 2 = 200 and y is (240 - 40) * 2 = 400.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 400));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // A motion event counts as a drag only with the left button in its state; without it the mouse
    // is hovering.
    motion.motion.state = SDL_BUTTON_LMASK;
    motion.motion.x = 110;
    motion.motion.y = 30;
    Feed(motion);
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The mouse went 10 window pixels right and 10 up, which is +20 on both axes of the screen.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 20));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 110, 30));
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, HoverAndOtherButtonsMakeNoTouch) {
    SDL_Event hover{};
    hover.type = SDL_MOUSEMOTION;
    hover.motion.x = 5;
    Feed(hover);
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT));
    test::RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, SyntheticDuplicatesAreDropped) {
    // A finger makes both a touch and a mouse event; a mouse makes both a mouse
    // event and a touch. Each must count once.
    Feed(Finger(SDL_FINGERDOWN, 0.25f, 0.25f));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_TOUCH_MOUSEID));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 200));
    Feed(Finger(SDL_FINGERDOWN, 0.75f, 0.8f, SDL_MOUSE_TOUCHID));
    test::RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // From the finger: 0.25 * 800 = 200 and (1 - 0.25) * 480 = 360.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 360));
    // From the mouse: (240 - 200) * 2 = 80. The dropped finger copy would have given a y of about
    // 96, so this also tells which of the two was kept.
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(600, 80));
}

TEST_F(SdlInputTest, FingerZeroIsNotTheMouse) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    // The mouse and a finger with id 0 are down together and must not share one pointer id.
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 3, 0));
    test::RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 2);
}

struct KeyCase {
    SDL_Keycode sym;
    KeyCode key;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << SDL_GetKeyName(c.sym); }
// Derives from the fixture as well, so the screen size is set for these cases too.
class SdlKeys : public SdlInputTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeys, MapToTheGameKeys) {
    Feed(Key(SDL_KEYDOWN, GetParam().sym));
    test::RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(GetParam().key));
    Feed(Key(SDL_KEYDOWN, GetParam().sym, 1));  // auto-repeat is no new press
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(GetParam().key));
    Feed(Key(SDL_KEYUP, GetParam().sym));
    test::RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Keys, SdlKeys,
                         testing::Values(KeyCase{SDLK_ESCAPE, KeyCode::Escape}, KeyCase{SDLK_AC_BACK, KeyCode::Escape},
                                         KeyCase{SDLK_SPACE, KeyCode::Space}, KeyCase{SDLK_RETURN, KeyCode::Return},
                                         KeyCase{SDLK_KP_ENTER, KeyCode::Return}));

TEST_F(SdlInputTest, OtherEventsAreNotInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(SdlInput::Feed(quit, kWindowW, kWindowH));
    // A key the game has no use for is still taken as input, but changes nothing.
    EXPECT_TRUE(SdlInput::Feed(Key(SDL_KEYDOWN, SDLK_a), kWindowW, kWindowH));
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetButton("Play"));
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfTheMouseAndKeys) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    test::RunFrames(1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Feed acts on the lost focus yet returns false, so the caller still gets to handle the window
    // event.
    EXPECT_FALSE(SdlInput::Feed(focus, kWindowW, kWindowH));
    test::RunFrames(1);
    // The mouse touch is cancelled rather than ended, so it does not pass for a finished tap.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetButtonUp("Play"));
    test::RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}
