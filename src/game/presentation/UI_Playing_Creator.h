#pragma once
#include "engine/core/Component.h"
#include "game/menus/UICreator.h"

namespace game {

class UI_Playing_Controller;

// Shows and hides the match HUD, which is part of the match scene.
class UI_Playing_Creator : public eng::Component {
public:
    UICreator creator;  // builds nothing: the HUD is part of the scene

    void Show(UI_Playing_Controller* uiPlayCtrl);
    void Hide();
    // When the match is left: the HUD is no longer reachable.
    void DestroyObject();
};

}  // namespace game
