#pragma once
#include "engine/core/Component.h"

namespace eng {
class UiGraphic;
}

namespace game {

// Makes the graphic on this object follow another one: drawn only while
// that one is, and at its alpha, so a caption fades and hides with its badge.
class GraphicLink : public eng::Component {
public:
    eng::UiGraphic* source = nullptr;

    void Start() override { LateUpdate(); }
    void LateUpdate() override;

private:
    // Found once: a component stays until its object is destroyed.
    eng::UiGraphic* own_ = nullptr;
};

}  // namespace game
