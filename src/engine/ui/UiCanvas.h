#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

// The root of a tree of retained widgets. Widgets are laid out in reference
// units: the canvas is 480 units high and as wide as the window's shape asks
// (800 at 5:3), and one unit is Screen::height / 480 pixels. Canvases draw in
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
