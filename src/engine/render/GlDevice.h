#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

// The one GL ES 3.0 context of the process, on an SDL window. The same code
// serves a real window and SDL's offscreen driver (no X server needed); which
// one you get is SDL's video driver choice (SDL_VIDEODRIVER or `offscreen`).
// Runs without a device draw nothing: every GL resource keeps its data on the
// CPU and uploads itself lazily once a device is open.
class GlDevice {
public:
    struct Options {
        int width = 800;
        int height = 480;
        std::string title = "Baseline";
        bool offscreen = false;  // force SDL's offscreen driver (screenshots with no display)
        bool vsync = true;
    };

    // Whether SDL can show a window someone sees: a video driver starts and it
    // is not one of SDL's unseen ones (offscreen, dummy), unless SDL_VIDEODRIVER
    // asks for that one by name. `reason` says why not.
    static bool HasDisplay(std::string& reason);
    // Opens the window and the context; false (and logged) when the display or
    // GL ES 3.0 is unavailable. Opening an open device closes it first.
    static bool Open(const Options& options);
    static void Close();
    static bool isOpen();
    // Bumped on every Open, so resources know their GL names are stale.
    static uint32_t generation();

    // Whether the open window is on a display someone sees (not SDL's offscreen driver).
    static bool isSeen();
    // The display's refresh rate in frames a second; 0 when it does not say.
    static int refreshRate();
    static int width();
    static int height();
    static SDL_Window* window();

    // Takes the window's drawable size again (after a resize), into Screen too.
    static void RefreshSize();
    // Shows the frame (swaps buffers). At most one frame is left queued in the
    // driver: this waits for the frame before, so a loop that does not wait for
    // the display (offscreen, no vsync, a scripted run) cannot pile frames up.
    static void Present();
    // The default framebuffer's pixels as RGBA rows, bottom row first.
    static bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    // Makes the default framebuffer current with a full viewport.
    static void BindScreen();
};

}  // namespace eng
