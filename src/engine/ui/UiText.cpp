/*
 * Draws a label through TextRenderer, with one style built from the fields for both measuring and
 * painting.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiCanvas.h"

namespace eng {

int UiText::pixelSize() const {
    const float scale = gameObject().transform.lossyScale().y;
    return static_cast<int>(std::lround(fontSize * UiCanvas::ScaleFactor() * scale));
}

TextRenderer::Style UiText::LabelStyle() const { return {pixelSize(), alignment, drawColor(), wrap, lineSpacing}; }

// The measured size is not used; the call is made for the glyphs it needs.
void UiText::PrepareToPaint() { TextRenderer::Measure(text, LabelStyle(), ScreenRect().width); }

void UiText::Paint(const Rect& r) {
    const TextRenderer::Style style = LabelStyle();
    if (shadow) {
        // The offset grows with the text: 2 pixels at size 32, and never under 1.
        const float d = std::max(1.f, style.pixelSize / 16.f);
        TextRenderer::Style soft = style;
        // The shadow fades along with the label.
        soft.color = shadowColor * glm::vec4(1.f, 1.f, 1.f, style.color.a);
        TextRenderer::Draw(text, Rect{r.x + d, r.y - d, r.width, r.height}, soft);
    }
    TextRenderer::Draw(text, r, style);
}

}  // namespace eng
