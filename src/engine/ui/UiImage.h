#pragma once
#include <memory>

#include "engine/ui/UiGraphic.h"

namespace eng {

class Texture;

// A picture. With a slice border (texture pixels: left, bottom, right, top)
// the corners keep their size and the edges and middle stretch, which makes
// rounded panels of any size from one small texture. No texture draws a
// plain rectangle of its colour.
class UiImage : public UiGraphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};
    glm::vec4 sliceBorder{0.f};

    // Makes the widget as large, in reference units, as the texture in pixels.
    void SetNativeSize();
    void Paint(const Rect& pixels) override;
};

}  // namespace eng
