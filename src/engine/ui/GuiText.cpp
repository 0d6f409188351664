/*
 * Places a text around its anchor point and draws it in the rectangle measured for it.
 */
#include "engine/ui/GuiText.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextRenderer.h"

namespace eng {

Rect GuiText::GetScreenRect() const {
    const glm::vec3 p = gameObject().transform.position();
    TextRenderer::Style style{pixelSize(), anchor, color, false, 1.f};
    const glm::vec2 size = TextRenderer::Measure(text, style);
    const float x = p.x * Screen::width + pixelOffset.x, y = p.y * Screen::height + pixelOffset.y;
    // The anchor's share of the size is taken off: a centred text 80 wide at x 400 starts at 360.
    return Rect{x - AnchorX(anchor) * size.x, y - AnchorY(anchor) * size.y, size.x, size.y};
}

void GuiText::Draw() {
    TextRenderer::Style style{pixelSize(), anchor, color, false, 1.f};
    TextRenderer::Draw(text, GetScreenRect(), style);
}

}  // namespace eng
