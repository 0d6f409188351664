#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace eng {

uint8_t Image::ToByte(float channel) {
    if (!(channel > 0.f)) return 0;  // NaN too
    if (channel >= 1.f) return 255;
    return static_cast<uint8_t>(std::lround(channel * 255.f));
}

Image::Image(int width, int height, const glm::vec4& fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {
    Fill(fill);
}

void Image::Set(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

glm::vec4 Image::Get(int x, int y) const {
    if (width_ == 0 || height_ == 0) return glm::vec4(0.f);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Image::Fill(const glm::vec4& color) { FillRect(0, 0, width_, height_, color); }

void Image::FillRect(int x, int y, int w, int h, const glm::vec4& color) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) Set(i, j, color);
}

void Image::FillCircle(float cx, float cy, float radius, const glm::vec4& color, float softness) {
    if (!(radius > 0.f) || !std::isfinite(radius) || !std::isfinite(cx) || !std::isfinite(cy)) return;
    softness = std::max(softness, 1e-3f);
    // Only the part of the disc's box inside the picture is visited.
    auto lo = [](float v, int size) { return static_cast<int>(std::clamp(std::floor(v), 0.f, static_cast<float>(size))); };
    const int x0 = lo(cx - radius, width_), x1 = lo(cx + radius + 1.f, width_);
    const int y0 = lo(cy - radius, height_), y1 = lo(cy + radius + 1.f, height_);
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            float d = std::hypot(i + 0.5f - cx, j + 0.5f - cy);
            float cover = std::clamp((radius - d) / softness, 0.f, 1.f);
            if (cover <= 0.f) continue;
            glm::vec4 c = color;
            c.a *= cover;
            Set(i, j, c);
        }
    }
}

}  // namespace eng
