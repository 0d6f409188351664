#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace eng {

// Scripted touches and keys for headless runs ("--input FILE"). One action a
// line, "<seconds> <action> [arguments]", '#' starts a comment:
//   0.5 down 400 240        finger down at (400, 240), pixels, y up
//   0.6 move 420 300
//   0.7 up 420 320
//   0.8 cancel              the finger is taken away by the system
//   1.0 swipe 400 100 400 300 0.2   down, a move every 1/60 s, up 0.2 s later
//   2.0 key play            press and release ("play" or "back")
//   2.5 keydown play / 2.9 keyup play
// Times are seconds of game time from the start and never go backwards; an
// action is fed at the first frame that starts at or after its time.
class InputScript {
public:
    // Pointer id of scripted touches, apart from the mouse's.
    static constexpr int64_t kPointer = -2;

    // On failure returns false and sets `error` to "line N: what is wrong".
    static bool Parse(std::string_view text, InputScript& out, std::string& error);
    // Reads and parses a file; `error` names the problem (unreadable, too big, a bad line).
    static bool Load(const std::string& path, InputScript& out, std::string& error);

    // Feeds every action due by `now` (seconds) to Input.
    void FeedDue(double now);
    bool finished() const { return next_ >= actions_.size(); }
    size_t actionCount() const { return actions_.size(); }

private:
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Action {
        double time;
        Kind kind;
        glm::vec2 position{0.f};
        KeyCode key = KeyCode::Count;
    };
    std::vector<Action> actions_;
    size_t next_ = 0;
};

}  // namespace eng
