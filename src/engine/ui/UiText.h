#pragma once
#include <string>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiGraphic.h"

namespace eng {

// A label: UTF-8 text in the widget's rectangle, its size in reference
// units. With `shadow` a soft dark copy sits under it, which keeps white text
// readable over the 3D view. Labels let touches through unless told not to.
class UiText : public UiGraphic {
public:
    UiText() { raycastTarget = false; }

    std::string text;
    float fontSize = 24.f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    float lineSpacing = 1.f;
    bool shadow = false;
    glm::vec4 shadowColor{0.f, 0.f, 0.f, 0.5f};

    int pixelSize() const;
    void Paint(const Rect& pixels) override;
    void PrepareToPaint() override;

private:
    TextRenderer::Style LabelStyle() const;
};

}  // namespace eng
