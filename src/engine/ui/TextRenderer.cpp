/*
 * Splits text into lines and draws it glyph by glyph from the font atlas. Measure and Draw both go
 * through ForEachLine, so they break lines alike when given the same style and width. Draw
 * measures first, because the anchor needs the height of the whole block.
 */
#include "engine/ui/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Utf8.h"

namespace eng {

// Calls fn with each line, without its newline or break space, and its width. Empty text gives one
// empty line, and "a\n" gives "a" and an empty one.
template <class Fn>
void TextRenderer::ForEachLine(std::string_view text, const Style& style, float maxWidth, Fn&& fn) {
    FontAtlas& atlas = FontAtlas::Instance();
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t pos = lineStart, breakAt = std::string_view::npos, resumeAt = 0;
        float width = 0.f, widthAtBreak = 0.f;
        uint32_t cp = 0, previous = 0;
        // One past the text's size ends the outer loop unless a break sets next.
        size_t end = text.size(), next = text.size() + 1;
        while (true) {
            size_t before = pos;
            if (!Utf8::Next(text, pos, cp)) break;
            if (cp == '\n') {
                end = before;
                next = pos;
                break;
            }
            float advance = atlas.GetGlyph(cp, style.pixelSize).advance +
                            (previous ? atlas.Kerning(previous, cp, style.pixelSize) : 0.f);
            // Breaks only at a space already seen, so a longer word runs over. With 10 per
            // character and maxWidth 50, "aaa bbb" overflows at the second b and yields "aaa",
            // width 30.
            if (style.wrap && maxWidth > 0.f && width + advance > maxWidth && breakAt != std::string_view::npos) {
                end = breakAt;
                next = resumeAt;
                width = widthAtBreak;
                break;
            }
            if (cp == ' ') {
                breakAt = before;
                resumeAt = pos;
                widthAtBreak = width;
            }
            width += advance;
            previous = cp;
        }
        fn(text.substr(lineStart, end - lineStart), width);
        lineStart = next;
    }
}

glm::vec2 TextRenderer::Measure(std::string_view text, const Style& style, float wrapWidth) {
    float widest = 0.f;
    int lines = 0;
    ForEachLine(text, style, wrapWidth, [&](std::string_view, float width) {
        widest = std::max(widest, width);
        ++lines;
    });
    const float lineHeight = FontAtlas::Instance().Metrics(style.pixelSize).lineHeight * style.lineSpacing;
    return {widest, lines * lineHeight};
}

void TextRenderer::Draw(std::string_view text, const Rect& box, const Style& style) {
    if (text.empty() || style.color.a <= 0.f) return;
    FontAtlas& atlas = FontAtlas::Instance();
    const FontAtlas::LineMetrics metrics = atlas.Metrics(style.pixelSize);
    const float lineHeight = metrics.lineHeight * style.lineSpacing;
    // Measuring requests the glyphs, so new ones are baked before texture() uploads the pixels.
    const glm::vec2 size = Measure(text, style, box.width);
    const float ax = AnchorX(style.anchor), ay = AnchorY(style.anchor);
    // Top of the text block, then each baseline below it.
    const float top = box.y + ay * box.height + (1.f - ay) * size.y;
    float baseline = top - metrics.ascent;
    Texture* texture = atlas.texture();
    ForEachLine(text, style, box.width, [&](std::string_view line, float width) {
        float pen = box.x + (box.width - width) * ax;
        size_t pos = 0;
        uint32_t cp = 0, previous = 0;
        while (Utf8::Next(line, pos, cp)) {
            if (previous) pen += atlas.Kerning(previous, cp, style.pixelSize);
            const FontAtlas::Glyph& g = atlas.GetGlyph(cp, style.pixelSize);
            // Only the drawn position is rounded; pen keeps its fraction, so rounding errors do
            // not add up along the line.
            if (g.width > 0.f)
                SpriteBatch::Draw(
                    texture, Rect{std::round(pen + g.left), std::round(baseline + g.top - g.height), g.width, g.height},
                    style.color, g.uv);
            pen += g.advance;
            previous = cp;
        }
        baseline -= lineHeight;
    });
}

}  // namespace eng
