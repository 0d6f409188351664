#pragma once
#include "engine/core/Component.h"

namespace game {

// Scales its legacy picture's pixel inset from the 800 x 480 design to the screen, once, when it wakes.
class GUITestureScale : public eng::Component {
public:
    void Awake() override;
};

}  // namespace game
