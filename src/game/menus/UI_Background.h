#pragma once
#include "engine/core/Component.h"

namespace game {

// The menus' backdrop behind every screen.
class UI_Background : public eng::Component {
public:
    enum ShowStyle : int { showWideTop = 0, showNarrowTop = 1, showWithoutTopSides = 2 };

    // The style is accepted for the callers' sake; the backdrop has one look.
    void Show(int showStyle);
    void Hide();
};

}  // namespace game
