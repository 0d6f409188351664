#pragma once
#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace game {

// Paints the generated outfit, face and court pictures: flat colours with
// simple patterns, blended over what is already there, plus a faint grain so
// large areas do not look like plastic.
class TexturePainter {
public:
    TexturePainter(int width, int height, const glm::vec4& fill);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const eng::Image& image() const { return image_; }

    void Blend(int x, int y, const glm::vec4& color);
    void Rect(int x, int y, int w, int h, const glm::vec4& color);
    // An anti-aliased ellipse centred on (cx, cy).
    void Ellipse(float cx, float cy, float rx, float ry, const glm::vec4& color);
    // Bands `width` pixels wide every `period` pixels, across x (vertical
    // stripes) or across y (hoops).
    void Stripes(bool vertical, int period, int width, int offset, const glm::vec4& color);
    void Checks(int cell, const glm::vec4& color);
    // Diagonal bands rising to the right.
    void Diagonals(int period, int width, const glm::vec4& color);
    // V shapes pointing down, stacked every `period` rows.
    void Chevrons(int period, int width, const glm::vec4& color);
    void Dots(int spacing, float radius, const glm::vec4& color);
    // Multiplies every pixel by 1 +- amount, from a fixed hash of its position.
    void Grain(float amount, unsigned seed);

private:
    eng::Image image_;
};

}  // namespace game
