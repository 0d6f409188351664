#pragma once
#include "game/menus/RenderTextureRef.h"

namespace eng {
class Camera;
class UiRawImage;
}  // namespace eng

namespace game {

// A render texture that a camera draws into and a UI picture shows: the
// camera's live picture on a screen (the dress-up preview, the menu ball).
// The camera and the picture share the texture; it goes with the last of them.
class RenderTextureUITexture : public RenderTextureRef {
public:
    eng::Camera* renderCamera = nullptr;
    eng::UiRawImage* uiTexture = nullptr;

    void Awake() override;
};

}  // namespace game
