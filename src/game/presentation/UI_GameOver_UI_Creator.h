#pragma once
#include "engine/core/Component.h"
#include "game/menus/UICreator.h"

namespace game {

class UI_Playing_Controller;

// Builds the overlay screen from its resource the first time play stops,
// then hands it the match's UI root; destroys it when the match is left.
class UI_GameOver_UI_Creator : public eng::Component {
public:
    static constexpr const char* kOverlayPath = "ui/GameOver_UI_NEW";

    UICreator creator;
    UI_Playing_Controller* uiPlayingCtrl = nullptr;  // bound in the scene

    void Show(UI_Playing_Controller* uiPlayCtrl);
    void DestroyObject();
};

}  // namespace game
