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
    std::shared_ptr<eng::RenderTarget> renderTexture;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
