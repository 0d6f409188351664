#pragma once
#include "engine/core/Component.h"

namespace eng {

// The shape and material of a Rigidbody on the same object.
class SphereCollider : public Component {
public:
    float radius = 0.5f;
    float bounciness = 0.f;  // 0 (dead) to 1 (elastic); combined with a surface's as their mean
};

}  // namespace eng
