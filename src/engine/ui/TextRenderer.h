#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "engine/render/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// Lays UTF-8 text out in a rectangle of pixels (y up) with the font atlas and
// draws it as quads of the sprite batch. Lines break at '\n' and, when `wrap`
// is set, between words that would run past the rectangle's width.
class TextRenderer {
public:
    struct Style {
        int pixelSize = 16;
        TextAnchor anchor = TextAnchor::UpperLeft;
        glm::vec4 color{1.f};
        bool wrap = false;
        float lineSpacing = 1.f;
    };

    static void Draw(std::string_view text, const Rect& box, const Style& style);
    // Size in pixels of the laid-out text (width of the longest line, height of all lines).
    static glm::vec2 Measure(std::string_view text, const Style& style, float wrapWidth = 0.f);

private:
    // Calls fn(lineText, lineWidth) for every line.
    template <class Fn>
    static void ForEachLine(std::string_view text, const Style& style, float maxWidth, Fn&& fn);
};

}  // namespace eng
