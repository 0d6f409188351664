#pragma once
#include <string>

namespace eng {

// Facts about the running process and its screen, set by the app at start-up.
struct Application {
    static bool headless;
    static std::string dataDir;  // where saved data lives
    static bool quitRequested;
    static void Quit() { quitRequested = true; }
    static void ResetStatics();
};

struct Screen {
    static int width;
    static int height;
    static float dpi;  // 0 when the display reports none
    static void ResetStatics();
};

}  // namespace eng
