#pragma once
#include <memory>

#include "engine/ui/UiGraphic.h"

namespace eng {

class Texture;

// Shows a whole texture as it is, such as the colour buffer of a
// RenderTarget (a camera's live picture).
class UiRawImage : public UiGraphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    void Paint(const Rect& pixels) override;
};

}  // namespace eng
