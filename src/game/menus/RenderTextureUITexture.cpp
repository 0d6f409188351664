/*
 * Passes the target made by the base class to whichever of camera and picture is set.
 */
#include "game/menus/RenderTextureUITexture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UiRawImage.h"

namespace game {

void RenderTextureUITexture::Awake() {
    RenderTextureRef::Awake();
    // With `on` false there is no target to share.
    if (!renderTexture) return;
    if (renderCamera) renderCamera->targetTexture = renderTexture;
    if (uiTexture) uiTexture->texture = renderTexture->texture();
}

}  // namespace game
