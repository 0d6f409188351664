#pragma once
#include <SDL.h>

namespace app {

// The platform's lifecycle as the game sees it on a phone. The window
// minimised or hidden, or SDL's background events, send the game to the
// background; restoring it brings it back. Each change reaches every
// component's pause handler once, and what the player did is on disk before
// the game leaves the screen, since a phone may end a background process
// without a word.
class AppLifecycle {
public:
    // Acts on the lifecycle events among SDL's (others are ignored).
    static void OnSdlEvent(const SDL_Event& event);
    static void SetInBackground(bool background);
    static bool inBackground() { return background_; }

    // The last step of every way the game ends: the background pause (unless
    // the game is there already), then every changed key written and waited
    // for. False when the saved data could not be written, or is not kept
    // this run.
    static bool EndSession();

    static void ResetStatics();

private:
    static bool SaveEverything();
    static bool background_;
};

}  // namespace app
