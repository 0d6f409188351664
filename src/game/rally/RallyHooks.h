#pragma once

namespace eng {
class GameObject;
}

namespace game {

// Wires the serve and stroke sequences, both movers and the opponent's model
// into the match core's and the court's calls.
class RallyHooks {
public:
    static void Install();
    // Puts the movers on the two figures of the match scene (once).
    static void AttachMovers();

    RallyHooks() = delete;
};

}  // namespace game
