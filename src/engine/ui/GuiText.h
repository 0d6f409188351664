#pragma once
#include <string>

#include "engine/ui/GuiElement.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// A legacy GUI text: anchored at its position (fractions of the screen) plus
// pixelOffset; `anchor` says which point of the text sits there. fontSize is
// in pixels (0: 16).
class GuiText : public GuiElement {
public:
    std::string text;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::UpperLeft;
    glm::vec4 color{1.f};
    glm::vec2 pixelOffset{0.f};

    int pixelSize() const { return fontSize > 0 ? fontSize : 16; }
    Rect GetScreenRect() const override;
    void Draw() override;
};

}  // namespace eng
