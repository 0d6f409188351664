#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "engine/render/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Texture;

// How a label of the immediate GUI looks. fontSize 0 means 16 pixels.
struct GuiStyle {
    int fontSize = 0;
    glm::vec4 textColor{1.f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
};

// The immediate-mode screen GUI, called from components' OnGUI. Rectangles
// are in window pixels from the top-left corner, y down; what is drawn is
// queued and shown over everything else, in call order. `color`
// tints everything drawn after it is set and goes back to white each frame.
class Gui {
public:
    static glm::vec4 color;

    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    static void DrawTexture(const Rect& rect, Texture* texture);
    // Automatic layout: labels stacked downwards from a starting corner, each
    // as high as its text.
    static void BeginVertical(float x = 0.f, float y = 0.f);
    static void LayoutLabel(std::string_view text, const GuiStyle& style = {});

    // Driven by UiSystem.
    static void BeginFrame();
    static void DrawQueued();
    static size_t queuedCount();
    // The queued labels' texts in order (tests).
    static std::string_view QueuedText(size_t index);
    static void ResetStatics();
};

}  // namespace eng
