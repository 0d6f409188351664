/*
 * Paints layers into one image that starts as a solid fill. Each shape ends in Blend, which clips
 * to the picture and mixes by alpha, so shapes may run past the edges. Grain bypasses Blend and
 * rescales the stored colours, so it belongs last: whatever is painted after it has no grain.
 */
#include "game/content/textures/TexturePainter.h"

#include <algorithm>
#include <cmath>

namespace game {

TexturePainter::TexturePainter(int width, int height, const glm::vec4& fill) : image_(width, height, fill) {}

void TexturePainter::Blend(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    glm::vec4 under = image_.Get(x, y);
    float a = std::clamp(color.a, 0.f, 1.f);
    glm::vec3 rgb = glm::mix(glm::vec3(under), glm::vec3(color), a);
    // Keeping the larger alpha leaves an opaque pixel opaque under a 0.25 shade. On a clear ground
    // the fill's hidden colour still tints soft edges.
    image_.Set(x, y, glm::vec4(rgb, std::max(under.a, a)));
}

void TexturePainter::Rect(int x, int y, int w, int h, const glm::vec4& color) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(i, j, color);
}

void TexturePainter::Ellipse(float cx, float cy, float rx, float ry, const glm::vec4& color) {
    if (rx <= 0.f || ry <= 0.f) return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    float rim = 1.f / std::min(rx, ry);  // about one pixel of soft edge
    for (int j = y0; j <= y1; ++j) {
        for (int i = x0; i <= x1; ++i) {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            // Coverage fades over the last rim of the normalised radius: with both radii 10, rim
            // is 0.1 and a pixel centre at distance 0.95 gets half the alpha.
            float cover = std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) / rim, 0.f, 1.f);
            if (cover > 0.f) Blend(i, j, glm::vec4(glm::vec3(color), color.a * cover));
        }
    }
}

void TexturePainter::Stripes(bool vertical, int period, int width, int offset, const glm::vec4& color) {
    if (period <= 0) return;
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < this->width(); ++i)
            if (((vertical ? i : j) + offset) % period < width) Blend(i, j, color);
}

void TexturePainter::Checks(int cell, const glm::vec4& color) {
    if (cell <= 0) return;
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < width(); ++i)
            if ((i / cell + j / cell) % 2 == 0) Blend(i, j, color);
}

// The remainder keeps the dividend's sign, so 4 * period is added to keep it from going negative
// while j - i stays within four periods.
void TexturePainter::Diagonals(int period, int width, const glm::vec4& color) {
    if (period <= 0) return;
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < this->width(); ++i)
            if ((i - j + 4 * period) % period < width) Blend(i, j, color);
}

void TexturePainter::Chevrons(int period, int width, const glm::vec4& color) {
    if (period <= 0) return;
    int mid = this->width() / 2;
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < this->width(); ++i)
            if ((j + std::abs(i - mid)) % period < width) Blend(i, j, color);
}

void TexturePainter::Dots(int spacing, float radius, const glm::vec4& color) {
    if (spacing <= 0) return;
    // Odd rows shift by half a spacing: with spacing 8, centres start at x = 4 in the first row
    // and 8 in the second.
    for (int j = 0; j < height(); j += spacing)
        for (int i = (j / spacing) % 2 ? spacing / 2 : 0; i < width(); i += spacing)
            Ellipse(i + spacing * 0.5f, j + spacing * 0.5f, radius, radius, color);
}

void TexturePainter::Grain(float amount, unsigned seed) {
    for (int j = 0; j < height(); ++j) {
        for (int i = 0; i < width(); ++i) {
            unsigned h = (static_cast<unsigned>(i) * 73856093u) ^ (static_cast<unsigned>(j) * 19349663u) ^
                         (seed * 83492791u);
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            // The low byte maps to -1..1, so amount 0.03 gives factors from 0.97 to 1.03, shared
            // by all three channels.
            float f = 1.f + amount * ((h & 0xffu) / 127.5f - 1.f);
            glm::vec4 c = image_.Get(i, j);
            image_.Set(i, j, glm::vec4(glm::vec3(c) * f, c.a));
        }
    }
}

}  // namespace game
