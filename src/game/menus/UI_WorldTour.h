#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_Background;
class UI_Control;
class UI_Choose_Player_Creator;
class UI_Set_Creator;
class UI_TourInfo;

// The World Tour hub: the tournament list, or first the player picker.
class UI_WorldTour : public eng::Component {
public:
    UI_Control* uiCtrl = nullptr;  // the menu root; nothing reads it
    UI_Choose_Player_Creator* uiChoosePlayer = nullptr;
    UI_Set_Creator* uiChooseSet = nullptr;
    UI_TourInfo* uiTourInfo = nullptr;
    UI_Background* uiBackground = nullptr;

    void Show();
    void Hide();
};

}  // namespace game
