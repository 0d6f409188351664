#pragma once
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace game {

// The human player's character as the rally logic sees it: its racket hand
// and its placement, and the fly pattern of its last stroke.
class Player : public eng::Component {
public:
    eng::Transform* hand = nullptr;  // set in the scene

    static int currentMethod;   // TennisScript::TennisFlyPattern of the player's last stroke
    static float actionTime;    // delay of the hit window for groundstrokes and blocks

    static void SetCurrentMethod(int pattern);

    void Awake() override;
    void Start() override;

    static void ResetStatics();
};

}  // namespace game
