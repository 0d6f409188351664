#pragma once

namespace game {

// The three on/off settings that switches flip: reading one, and setting it
// with what goes with it (the menu music starts or stops, the sound effects
// go silent or come back).
class SettingSwitches {
public:
    enum Setting : int { TieBreak = 1, Music = 2, Sound = 3 };

    // False for any other value.
    static bool IsOn(int setting);
    static void Set(int setting, bool on);

    SettingSwitches() = delete;
};

}  // namespace game
