#pragma once
#include <array>
#include <memory>

#include "game/menus/MyButton.h"

namespace eng {
class GuiTexture;
class Texture;
}  // namespace eng

namespace game {

// The menus' twin of MyButton: a press plays only the menu click; a picture
// button swaps the picture of another legacy texture (relativeGUI) rather
// than its own; going back to normal keeps the colour it has; its hit area
// is its picture's screen rectangle.
class MyButton_Menu : public MyButton {
public:
    eng::GuiTexture* relativeGUI = nullptr;
    // [0] the normal picture, [1] the pressed (and disabled) one.
    std::array<std::shared_ptr<eng::Texture>, 2> buttonTexture{};

    bool IsPosIn(float x, float y, const eng::Camera* camera) const override;

protected:
    void PlayPressSounds() const override;
    void SwapPicture(bool pressed) override;
    void RestoreColor() override {}
};

}  // namespace game
