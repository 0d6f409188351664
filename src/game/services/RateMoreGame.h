#pragma once
#include "engine/core/Component.h"

namespace game {

// Lives with the bridge's pages through every scene: a back key that no
// screen read this frame opens the quit dialog, so it never closes the game
// unasked. Its buttons rate this app and open the maker's page.
class RateMoreGame : public eng::Component {
public:
    void LateUpdate() override;
    void RateUs();
    void OpenMoreGame();
    void OnQuit();
};

}  // namespace game
