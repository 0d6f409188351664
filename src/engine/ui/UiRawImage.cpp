#include "engine/ui/UiRawImage.h"

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace eng {

void UiRawImage::Paint(const Rect& r) {
    if (!texture || drawColor().a <= 0.f) return;
    SpriteBatch::Draw(texture.get(), r, drawColor(), uvRect);
}

}  // namespace eng
