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

    // Out-of-range coordinates are ignored (Set) or clamped (Get).
    void Set(int x, int y, const glm::vec4& color);
    glm::vec4 Get(int x, int y) const;
    void Fill(const glm::vec4& color);
    void FillRect(int x, int y, int w, int h, const glm::vec4& color);
    // A disc; `softness` (pixels) fades the rim out in alpha.
    void FillCircle(float cx, float cy, float radius, const glm::vec4& color, float softness = 1.f);

    static uint8_t ToByte(float channel);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
