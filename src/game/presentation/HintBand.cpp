/*
 * Refits text and band only when the wording differs from the last one fitted.
 */
#include "game/presentation/HintBand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

void HintBand::LateUpdate() {
    auto* band = gameObject().GetComponent<eng::UiImage>();
    if (!text || !band || text->text == fitted_) return;
    fitted_ = text->text;
    const float scale = eng::UiCanvas::ScaleFactor();
    const float left = band->transform().localPosition.x;
    // With a wide enough canvas the text gets 780 - 24 = 756 units.
    const float room = std::min(maxWidth, eng::UiCanvas::Size().x - 2.f * left) - 2.f * kPadding;
    eng::TextRenderer::Style style;
    style.pixelSize = text->pixelSize();
    style.lineSpacing = text->lineSpacing;
    style.wrap = true;
    // Measured in pixels, then divided back into reference units.
    const glm::vec2 used = eng::TextRenderer::Measure(fitted_, style, room * scale) / scale;
    text->wrap = true;
    // The spare unit keeps rounding from wrapping a line that just fits.
    text->size = {std::min(used.x, room) + 1.f, std::max(height, used.y + kPadding)};
    band->size = {text->size.x + 2.f * kPadding, text->size.y};
}

}  // namespace game
