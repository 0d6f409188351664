#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GuiText;
}

namespace game {

// Picks the size of a legacy text (and of its optional shadow) from the
// screen's height, so dialogs read the same on small and large phones.
class FontSelect : public eng::Component {
public:
    static constexpr int MAX_FONTS_COUNT = 5;
    enum : int { FONT_MINI = 0, FONT_SMALL = 1, FONT_MIDDLE = 2, FONT_LARGE = 3, FONT_VERY_LARGE = 4 };

    // Pixel sizes of the five font slots.
    std::vector<int> fonts{12, 16, 20, 28, 36};
    eng::GuiText* txtShadow = nullptr;
    // The shadow's look per font slot (a legacy text has a colour, not a material).
    std::array<glm::vec4, MAX_FONTS_COUNT> shadowMats{
        {{0.f, 0.f, 0.f, 0.5f}, {0.f, 0.f, 0.f, 0.5f}, {0.f, 0.f, 0.f, 0.5f}, {0.f, 0.f, 0.f, 0.5f}, {0.f, 0.f, 0.f, 0.5f}}};
    glm::vec4 fontColor{1.f};
    bool isSetColer = false;
    int textSize = FONT_MIDDLE;
    bool isInAnimation = false;
    bool isExtend = false;
    std::vector<int> heightList;  // screen heights for the extended choice

    void Awake() override;
    void Update() override;

    // The slot for a screen height.
    static int setFontSize(int screenHeight);
    int setFontSizeExtend(int screenHeight) const;
    void setColor(const glm::vec4& color);
    void startAnimation() { isInAnimation = true; }
    void endAnimation() { isInAnimation = false; }
    void setActive(bool active);
    void setEnable(bool enable);
    void setText(std::string_view text);

private:
    eng::GuiText* Text() const;
};

}  // namespace game
