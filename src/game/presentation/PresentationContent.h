#pragma once

namespace game {

// Puts the match screens and the match camera into the match scene,
// registers their resources and connects them to the match core's calls.
class PresentationContent {
public:
    static void Register();
    // The camera, the screens' root and the creators of the HUD and the overlay.
    static void BuildMatchScreens();

    PresentationContent() = delete;
};

}  // namespace game
