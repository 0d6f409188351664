/*
 * Awake reads the size and depth once, so set them earlier; OnDestroy drops only this component's
 * reference.
 */
#include "game/menus/RenderTextureRef.h"

#include "engine/render/RenderTarget.h"

namespace game {

void RenderTextureRef::Awake() {
    if (on) renderTexture = std::make_shared<eng::RenderTarget>(width, height, depth);
}

void RenderTextureRef::OnDestroy() { renderTexture.reset(); }

}  // namespace game
