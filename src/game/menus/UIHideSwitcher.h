#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class Camera;
class GuiTexture;
}  // namespace eng

namespace game {

// Switches a legacy picture (or the children of its object) off while it
// lies outside the screen, so pages that slide away cost nothing.
class UIHideSwitcher : public eng::Component {
public:
    const eng::Camera* renderCamera = nullptr;
    eng::GuiTexture* mainChildTexture = nullptr;
    glm::vec2 relativeWidthHeight{0.f};
    bool isTextureItSelf = false;

    void Start() override;
    void Update() override;
    bool isInScreen() const;
};

}  // namespace game
