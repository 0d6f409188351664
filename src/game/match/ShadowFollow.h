#pragma once
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace game {

// Keeps a blob shadow under an object: each frame it moves to the followed
// object's x and z and keeps its own height.
class ShadowFollow : public eng::Component {
public:
    ShadowFollow();
    ~ShadowFollow() override;

    // The followed object's placement; cleared when that object is destroyed.
    eng::Transform* follow = nullptr;

    void Update() override;

    static void ResetStatics();
};

}  // namespace game
