#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace eng {

class UiCanvas;

// Placement of a retained widget. The object's local position is the offset,
// in the parent's reference units, of this widget's pivot from its anchor
// point in the parent's rectangle (the canvas for a top-level widget); its
// local scale scales the widget and everything under it. Objects between
// widgets that carry no UiWidget pass their parent's rectangle on, moved by
// their local position.
class UiWidget : public Component {
public:
    glm::vec2 size{100.f, 100.f};  // reference units
    glm::vec2 anchor{0.5f, 0.5f};  // in the parent's rectangle, 0..1
    glm::vec2 pivot{0.5f, 0.5f};   // in this rectangle, 0..1

    // The rectangle in the canvas's reference units and in window pixels.
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    // The canvas this widget is under, or nullptr.
    UiCanvas* canvas() const;
};

}  // namespace eng
