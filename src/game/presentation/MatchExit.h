#pragma once

namespace game {

// The one way out of the match scene: time back to the play speed, the menu
// screen to open first, the match's resources released, then the loader.
class MatchExit {
public:
    // firstScreen: a UI_Control::loadFirstUI value.
    static void ToMenu(int firstScreen);

    MatchExit() = delete;
};

}  // namespace game
