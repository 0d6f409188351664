#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace eng {

// An RGBA picture on the CPU that content code paints. Row 0 is the bottom
// row and x grows to the right, as in texture coordinates.
class Image {
public:
    Image() = default;
    Image(int width, int height, const glm::vec4& fill = glm::vec4(0.f));

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }

    // Out-of-range coordinates are ignored (Set) or clamped (Get). Both are
    // here, where the painters' loops inline them: pictures are painted
    // pixel by pixel the first time they are shown.
    void Set(int x, int y, const glm::vec4& color) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        p[0] = ToByte(color.r);
        p[1] = ToByte(color.g);
        p[2] = ToByte(color.b);
        p[3] = ToByte(color.a);
    }
    glm::vec4 Get(int x, int y) const {
        if (width_ == 0 || height_ == 0) return glm::vec4(0.f);
        x = x < 0 ? 0 : (x >= width_ ? width_ - 1 : x);
        y = y < 0 ? 0 : (y >= height_ ? height_ - 1 : y);
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
    }
    void Fill(const glm::vec4& color);
    void FillRect(int x, int y, int w, int h, const glm::vec4& color);
    // A disc; `softness` (pixels) fades the rim out in alpha.
    void FillCircle(float cx, float cy, float radius, const glm::vec4& color, float softness = 1.f);

    static uint8_t ToByte(float channel) {
        if (!(channel > 0.f)) return 0;  // NaN too
        if (channel >= 1.f) return 255;
        // Rounds half away from zero as lround does, for a fraction of its
        // cost: in double the half is added exactly (checked for every float below 1).
        return static_cast<uint8_t>(static_cast<double>(channel * 255.f) + 0.5);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
