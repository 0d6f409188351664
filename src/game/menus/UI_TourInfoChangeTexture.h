#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Texture;
class UiImage;
}  // namespace eng

namespace game {

// One group of the bracket's line pictures, recoloured together.
class UI_TourInfoChangeTexture : public eng::Component {
public:
    std::vector<eng::UiImage*> guiRes;

    void Awake() override;
    void ChangeRed(const std::shared_ptr<eng::Texture>& sprite);
    void ChangeBlack(const std::shared_ptr<eng::Texture>& sprite);
    // The group's pictures, collected now (also done when it wakes).
    void Collect();
};

}  // namespace game
