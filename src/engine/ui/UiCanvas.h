#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

// The root of a tree of retained widgets. Widgets are laid out in reference
// units, and the 800 x 480 reference box is scaled to fit the window whole:
// the canvas is 480 units high and wider on a screen wider than 5:3, 800 units
// wide and taller on a narrower one. Canvases draw in
// ascending sortingOrder over the 3D view; the same order decides which one a
// touch reaches first.
class UiCanvas : public Component {
public:
    static constexpr float kReferenceWidth = 800.f;
    static constexpr float kReferenceHeight = 480.f;

    int sortingOrder = 0;

    // Pixels per reference unit.
    static float ScaleFactor();
    // The canvas in reference units.
    static glm::vec2 Size();

    void OnEnable() override;
    void OnDisable() override;

    // The enabled canvases in drawing order (back to front).
    static const std::vector<UiCanvas*>& Ordered();
    static void ResetStatics();
};

}  // namespace eng
