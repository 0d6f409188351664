#pragma once
#include <memory>

#include "engine/ui/GuiElement.h"

namespace eng {

class Texture;

// A legacy GUI picture: the object's local scale (x, y) is a size in
// fractions of the screen, centred on its position, and pixelInset adds a
// rectangle in pixels from that point. Its colour is a tint in which grey
// 0.5 leaves the picture as it is (1 doubles it).
class GuiTexture : public GuiElement {
public:
    std::shared_ptr<Texture> texture;
    glm::vec4 color{0.5f, 0.5f, 0.5f, 0.5f};
    Rect pixelInset;

    Rect GetScreenRect() const override;
    void Draw() override;
};

}  // namespace eng
