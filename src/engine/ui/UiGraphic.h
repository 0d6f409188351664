#pragma once
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "engine/ui/UiWidget.h"

namespace eng {

// A widget that draws. Its colour multiplies its picture; `tint` is the
// state colour a button or toggle sets on its target graphic. Graphics with
// raycastTarget stop touches from reaching what lies beneath.
class UiGraphic : public UiWidget {
public:
    glm::vec4 color{1.f};
    glm::vec4 tint{1.f};
    bool raycastTarget = true;

    glm::vec4 drawColor() const { return color * tint; }
    // Draws into the sprite batch; `pixels` is ScreenRect().
    virtual void Paint(const Rect& pixels) = 0;
    // Called on every graphic of a frame before any paints, to make what it
    // draws from (glyphs in the font atlas): a texture changed once quads
    // that read it are queued makes the renderer draw them first.
    virtual void PrepareToPaint() {}

    // Tweens of this graphic's colour, for sequences (TweenManager).
    Tween ColorTween(const glm::vec4& end, float duration);
    Tween FadeTween(float alpha, float duration);
};

}  // namespace eng
