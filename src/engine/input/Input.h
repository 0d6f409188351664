#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};       // pixels, origin bottom-left, y up
    glm::vec2 deltaPosition{0.f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

enum class KeyCode { Escape, Space, Return, Count };

// What the player does, as the game reads it: touches (the mouse stands for
// one), keys, the virtual button "Play" (Space or Enter) and the back key
// (Escape). Events fed between frames take effect at the next frame start, and
// every down or up lasts exactly one frame: a second change of the same finger
// or key waits for the following frame instead of being lost.
class Input {
public:
    static constexpr int kMaxTouches = 8;
    static constexpr int64_t kMousePointer = 0;

    static int touchCount();
    // Touches in the order their fingers went down; out of range gives a
    // Canceled touch at the origin.
    static Touch GetTouch(int index);

    // Button 0 is the first touch (the mouse on the desktop).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Virtual buttons by name ("Play"); unknown names are never pressed.
    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // True in the late callbacks of a frame in which the back key went down
    // and nothing read it with GetKeyDown: a screen-wide default may take it.
    static bool backKeyUnread();

    // Feeds, for the coming frame: the window's events, scripted input, the
    // autoplayer and tests. Pointer ids are the feeder's own (the mouse is
    // kMousePointer); positions are pixels, origin bottom-left, y up.
    static void FeedPointerDown(int64_t pointer, glm::vec2 position);
    static void FeedPointerMove(int64_t pointer, glm::vec2 position);
    static void FeedPointerUp(int64_t pointer, glm::vec2 position);
    static void FeedPointerCancel(int64_t pointer);
    static void FeedKey(KeyCode key, bool down);
    // Down on the coming frame, up on the one after.
    static void FeedKeyTap(KeyCode key);

    // Something over the game (a host's full-screen ad) takes this frame's
    // touches and keys: until the next frame start every read reports none.
    static void TakeFrame();

    // Applies the fed events; run by the input system at each frame start.
    static void BeginFrame();
    static void ResetStatics();
};

}  // namespace eng
