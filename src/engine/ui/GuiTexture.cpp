/*
 * Turns an object's position and scale into a pixel rectangle and draws a tinted texture there.
 */
#include "engine/ui/GuiTexture.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace eng {

Rect GuiTexture::GetScreenRect() const {
    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const glm::vec3 p = gameObject().transform.position();
    const glm::vec3 s = gameObject().transform.localScale;
    // With W 800, position 0.5, scale 0.25 and no inset, x is 400 - 100 = 300 and the width 200.
    Rect r{p.x * W - s.x * W * 0.5f + pixelInset.x, p.y * H - s.y * H * 0.5f + pixelInset.y, s.x * W + pixelInset.width,
           s.y * H + pixelInset.height};
    // A negative size flips the picture; the area it covers is the same.
    if (r.width < 0.f) r.x += r.width, r.width = -r.width;
    // For example, y 100 with height -40 becomes y 60 with height 40.
    if (r.height < 0.f) r.y += r.height, r.height = -r.height;
    return r;
}

void GuiTexture::Draw() {
    if (!texture) return;
    // The default 0.5 becomes 1, and higher values are capped there.
    glm::vec4 c = glm::clamp(color * 2.f, glm::vec4(0.f), glm::vec4(1.f));
    if (c.a <= 0.f) return;
    SpriteBatch::Draw(texture.get(), GetScreenRect(), c);
}

}  // namespace eng
