#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace eng {

// A piece of the legacy screen-space GUI. Its object's position gives the
// place as a fraction of the screen (x, y from the bottom-left) and the
// drawing layer (z: higher draws on top); pixel offsets come on top of that.
// Hit tests count the rectangle's borders as inside.
class GuiElement : public Component {
public:
    // The rectangle in window pixels (y up).
    virtual Rect GetScreenRect() const = 0;
    bool HitTest(glm::vec2 pixel) const;
    float layer() const;

    virtual void Draw() = 0;
    void OnEnable() override;
    void OnDisable() override;

    // Draws every enabled element, lowest layer first (UiSystem).
    static void DrawAll();
    static void ResetStatics();

    // A rectangle scaled by the screen metrics: x and width by sx, y and height by sy.
    static Rect Scaled(const Rect& r, float sx, float sy) {
        return Rect{r.x * sx, r.y * sy, r.width * sx, r.height * sy};
    }
};

}  // namespace eng
