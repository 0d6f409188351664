#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiCanvas.h"

namespace eng {

void UiImage::SetNativeSize() {
    if (texture) size = glm::vec2(texture->width() * uvRect.width, texture->height() * uvRect.height);
}

void UiImage::Paint(const Rect& r) {
    const glm::vec4 c = drawColor();
    if (c.a <= 0.f) return;
    if (!texture) {
        SpriteBatch::Draw(nullptr, r, c);
        return;
    }
    Texture* t = texture.get();
    if (sliceBorder == glm::vec4(0.f)) {
        SpriteBatch::Draw(t, r, c, uvRect);
        return;
    }
    // Nine quads: border sizes in pixels follow the canvas scale, shrunk to fit small widgets.
    const float s = UiCanvas::ScaleFactor();
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    float l = sliceBorder.x * s, b = sliceBorder.y * s, rt = sliceBorder.z * s, tp = sliceBorder.w * s;
    const float fitX = std::min(1.f, r.width / std::max(l + rt, 1e-3f)),
                fitY = std::min(1.f, r.height / std::max(b + tp, 1e-3f));
    l *= fitX, rt *= fitX, b *= fitY, tp *= fitY;
    const float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.y, r.y + b, r.yMax() - tp, r.yMax()};
    const float us[4] = {uvRect.x, uvRect.x + sliceBorder.x / tw, uvRect.xMax() - sliceBorder.z / tw, uvRect.xMax()};
    const float vs[4] = {uvRect.y, uvRect.y + sliceBorder.y / th, uvRect.yMax() - sliceBorder.w / th, uvRect.yMax()};
    // A rounded panel is white but for its corners: the rest looks the same
    // drawn as plain colour. The parts do not overlap, so the plain ones go
    // first, in one batch, and the textured ones after, in another.
    for (bool plain : {true, false})
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                Rect dst{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                if (dst.width <= 0.f || dst.height <= 0.f) continue;
                const Rect part{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
                if (t->IsOpaqueWhite(part) == plain) SpriteBatch::Draw(plain ? nullptr : t, dst, c, part);
            }
}

}  // namespace eng
