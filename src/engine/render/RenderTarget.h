#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// An offscreen colour + depth buffer. A Camera with this as its target draws
// into it; the UI shows texture() as an image (the store's character preview).
class RenderTarget {
public:
    // depthBits: 16 or 24 bits of depth buffer.
    RenderTarget(int width, int height, int depthBits = 24);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    int depthBits() const { return depthBits_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Makes this the framebuffer drawn into, with a full viewport; false without a device.
    bool Bind();
    // RGBA rows, bottom row first.
    bool ReadPixels(std::vector<uint8_t>& rgba);

private:
    std::shared_ptr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    int depthBits_ = 24;
    uint32_t generation_ = 0;
};

}  // namespace eng
