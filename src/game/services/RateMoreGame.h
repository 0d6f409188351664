#pragma once
#include "engine/core/Component.h"

namespace game {

// Put on a menu screen: while it is shown, the back key opens the quit
// dialog; its buttons rate this app and open the maker's page.
class RateMoreGame : public eng::Component {
public:
    void Update() override;
    void RateUs();
    void OpenMoreGame();
    void OnQuit();
};

}  // namespace game
