#include "engine/ui/UiRawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/CoveredArea.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace eng {

void UiRawImage::Paint(const Rect& r) {
    if (!texture || drawColor().a <= 0.f) return;
    const CoveredArea& drawn = texture->drawnArea();
    if (drawn.whole() || uvRect.width == 0.f || uvRect.height == 0.f) {
        SpriteBatch::Draw(texture.get(), r, drawColor(), uvRect);
        return;
    }
    // Transparent black leaves the screen as it is, so only the parts of the
    // picture something was drawn in are drawn. They are found on the screen
    // with a texel to spare for filtering, and joined where they meet there.
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    auto screenX = [&](int texel) { return r.x + (texel / tw - uvRect.x) / uvRect.width * r.width; };
    auto screenY = [&](int texel) { return r.y + (texel / th - uvRect.y) / uvRect.height * r.height; };
    CoveredArea onScreen;
    onScreen.SetEmpty();
    for (int i = 0; i < drawn.count(); ++i) {
        const CoveredArea::Box& b = drawn.box(i);
        const float xa = screenX(b.x0 - 1), xb = screenX(b.x1 + 1), ya = screenY(b.y0 - 1), yb = screenY(b.y1 + 1);
        onScreen.Add({static_cast<int>(std::floor(std::min(xa, xb))), static_cast<int>(std::floor(std::min(ya, yb))),
                      static_cast<int>(std::ceil(std::max(xa, xb))), static_cast<int>(std::ceil(std::max(ya, yb)))});
    }
    for (int i = 0; i < onScreen.count(); ++i)
        SpriteBatch::DrawWithin(onScreen.box(i), texture.get(), r, drawColor(), uvRect);
}

}  // namespace eng
