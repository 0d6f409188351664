#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// Dims the screen exactly while one of the dialogs is open.
class PanelMask : public eng::Component {
public:
    eng::GameObject* popad = nullptr;
    eng::GameObject* moreGame = nullptr;
    eng::GameObject* quitGame = nullptr;
    eng::GameObject* mask = nullptr;

    void Update() override;
};

}  // namespace game
