#pragma once
#include <SDL.h>

namespace eng {

// Turns the window's SDL events into Input feeds: the mouse stands for one
// touch, fingers are touches, Space/Enter are the "Play" button and Escape or
// the phone's back key is the back key. SDL's synthetic duplicates (mouse
// events made from touches, touches made from the mouse) are dropped.
class SdlInput {
public:
    // Returns true when the event was input. Window coordinates are scaled to
    // the screen's pixels and turned to origin bottom-left, y up.
    static bool Feed(const SDL_Event& event, int windowWidth, int windowHeight);
};

}  // namespace eng
