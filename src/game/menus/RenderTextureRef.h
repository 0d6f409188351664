#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class RenderTarget;
}

namespace game {

// Owns a render texture for as long as its object lives: made when the
// component wakes (when `on`), released when it is destroyed.
class RenderTextureRef : public eng::Component {
public:
    bool on = true;
    int width = 512;
    int height = 512;
    int depth = 16;  // bits of depth buffer
    // The colour format and a low-quality set that nothing uses: every
    // render texture has the engine's colour format.
    enum TextureFormat : int { DEFAULT_COLOR = 0, RGB565 = 1 };
    int format = DEFAULT_COLOR;
    int widthLow = 256, heightLow = 256, depthLow = 0;
    int formatLow = RGB565;
    std::shared_ptr<eng::RenderTarget> renderTexture;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
