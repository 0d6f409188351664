/*
 * Finds a widget's rectangle by recursing from its object up to the nearest canvas, or the root,
 * then applying each object's offset, anchor, pivot and scale on the way back down. Nothing is
 * cached, so each query walks the parents again.
 */
#include "engine/ui/UiWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiCanvas.h"

namespace eng {

namespace {
struct Frame {
    Rect rect;
    glm::vec2 scale;
};

// The rectangle an object gives its children, and the scale it applies to them.
Frame FrameOf(const GameObject& object) {
    glm::vec2 own(object.transform.localScale.x, object.transform.localScale.y);
    // The recursion ends here; a canvas object's own position and scale are not used.
    if (object.GetComponent<UiCanvas>() || !object.parent()) {
        glm::vec2 size = UiCanvas::Size();
        return {Rect{0.f, 0.f, size.x, size.y}, glm::vec2(1.f)};
    }
    Frame parent = FrameOf(*object.parent());
    glm::vec2 offset = glm::vec2(object.transform.localPosition) * parent.scale;
    if (const UiWidget* w = object.GetComponent<UiWidget>()) {
        glm::vec2 scale = parent.scale * own;
        glm::vec2 anchorPoint(parent.rect.x + w->anchor.x * parent.rect.width,
                              parent.rect.y + w->anchor.y * parent.rect.height);
        // Parent 800 wide at x 0, scale 1, anchor 0.5, offset 10, pivot 0.5, width 100: the left
        // edge is 400 + 10 - 50 = 360.
        glm::vec2 pivotPoint = anchorPoint + offset;
        glm::vec2 size = w->size * scale;
        return {Rect{pivotPoint.x - w->pivot.x * size.x, pivotPoint.y - w->pivot.y * size.y, size.x, size.y}, scale};
    }
    Rect moved = parent.rect;
    moved.x += offset.x;
    moved.y += offset.y;
    return {moved, parent.scale * own};
}
}  // namespace

Rect UiWidget::CanvasRect() const { return FrameOf(gameObject()).rect; }

Rect UiWidget::ScreenRect() const {
    Rect r = CanvasRect();
    float s = UiCanvas::ScaleFactor();
    return Rect{r.x * s, r.y * s, r.width * s, r.height * s};
}

UiCanvas* UiWidget::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<UiCanvas>()) return c;
    return nullptr;
}

}  // namespace eng
