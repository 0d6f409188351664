/*
 * Paints solid shapes into a CPU buffer of four bytes per pixel, stored row by row. Shapes are
 * clipped to the picture, and colours replace what was there rather than blending with it.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

Image::Image(int width, int height, const glm::vec4& fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {
    Fill(fill);
}

void Image::Fill(const glm::vec4& color) { FillRect(0, 0, width_, height_, color); }

void Image::FillRect(int x, int y, int w, int h, const glm::vec4& color) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The end is exclusive: x = -2 with w = 5 paints columns 0 to 2. A rectangle wholly outside
    // leaves the loops empty.
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    const uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) std::memcpy(&pixels_[(static_cast<size_t>(j) * width_ + i) * 4], bytes, 4);
}

void Image::FillCircle(float cx, float cy, float radius, const glm::vec4& color, float softness) {
    if (!(radius > 0.f) || !std::isfinite(radius) || !std::isfinite(cx) || !std::isfinite(cy)) return;
    softness = std::max(softness, 1e-3f);
    // Only the part of the disc's box inside the picture is visited.
    auto lo = [](float v, int size) { return static_cast<int>(std::clamp(std::floor(v), 0.f, static_cast<float>(size))); };
    // The extra 1 makes up for floor() and the exclusive end.
    const int x0 = lo(cx - radius, width_), x1 = lo(cx + radius + 1.f, width_);
    const int y0 = lo(cy - radius, height_), y1 = lo(cy + radius + 1.f, height_);
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            float d = std::hypot(i + 0.5f - cx, j + 0.5f - cy);
            // With radius 10 and softness 2, a pixel centre at distance 9 gets cover 0.5, and one
            // at 8 or less gets 1.
            float cover = std::clamp((radius - d) / softness, 0.f, 1.f);
            if (cover <= 0.f) continue;
            glm::vec4 c = color;
            c.a *= cover;
            Set(i, j, c);
        }
    }
}

}  // namespace eng
