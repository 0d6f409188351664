/*
 * Translates SDL's window events into Input feeds, with positions in the screen's pixels. Feed
 * sorts events by type, drops the ones that don't count, converts the position with the helper for
 * mouse or finger, and passes the result on for the next frame start. A dropped mouse, finger or
 * key event still returns true, so the result tells the kind of event and not whether anything was
 * fed.
 */
#include "engine/input/SdlInput.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

// The window may be measured in other units than the screen's pixels. With a 400x300 window on an
// 800x600 screen, (100, 50) from the top left becomes (200, 500). A window size of zero falls back
// to a scale of 1 instead of dividing by it.
glm::vec2 FromWindow(int x, int y, int windowWidth, int windowHeight) {
    float sx = windowWidth > 0 ? static_cast<float>(Screen::width) / static_cast<float>(windowWidth) : 1.f;
    float sy = windowHeight > 0 ? static_cast<float>(Screen::height) / static_cast<float>(windowHeight) : 1.f;
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window with y down: y = 0.25 on a screen 600 high
// becomes 450.
glm::vec2 FromFinger(float x, float y) {
    return {x * static_cast<float>(Screen::width), (1.f - y) * static_cast<float>(Screen::height)};
}

bool KeyOf(SDL_Keycode sym, KeyCode& key) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = KeyCode::Escape; return true;
        case SDLK_SPACE: key = KeyCode::Space; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = KeyCode::Return; return true;
        default: return false;
    }
}

// Finger ids are offset so they never meet the mouse's pointer id.
int64_t FingerPointer(SDL_FingerID id) { return static_cast<int64_t>(static_cast<uint64_t>(id) + 1u); }

}  // namespace

bool SdlInput::Feed(const SDL_Event& e, int windowWidth, int windowHeight) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::FeedPointerDown(Input::kMousePointer,
                                       FromWindow(e.button.x, e.button.y, windowWidth, windowHeight));
            else
                Input::FeedPointerUp(Input::kMousePointer,
                                     FromWindow(e.button.x, e.button.y, windowWidth, windowHeight));
            return true;
        case SDL_MOUSEMOTION:
            // Without the left button held there is no touch to move, so plain hovering is
            // ignored.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return true;
            Input::FeedPointerMove(Input::kMousePointer, FromWindow(e.motion.x, e.motion.y, windowWidth, windowHeight));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            int64_t pointer = FingerPointer(e.tfinger.fingerId);
            glm::vec2 at = FromFinger(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN)
                Input::FeedPointerDown(pointer, at);
            else if (e.type == SDL_FINGERMOTION)
                Input::FeedPointerMove(pointer, at);
            else
                Input::FeedPointerUp(pointer, at);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key;
            // The key is set only when KeyOf returns true, so it must not be read before this
            // test.
            if (e.key.repeat || !KeyOf(e.key.keysym.sym, key)) return true;
            Input::FeedKey(key, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_WINDOWEVENT:
            // Ups that happen outside the window never arrive: let go of everything.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::FeedPointerCancel(Input::kMousePointer);
                // Relies on the key codes running from 0 without gaps, with Count last.
                for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
                    Input::FeedKey(static_cast<KeyCode>(k), false);
            }
            // False even after the releases above, as a window event is not input.
            return false;
        default: return false;
    }
}

}  // namespace eng
