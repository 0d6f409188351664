/*
 * Replaces the hit test, sound and picture steps that MyButton calls during its state changes,
 * while the press logic stays in the base class.
 */
#include "game/menus/MyButton_Menu.h"

#include "engine/ui/GuiTexture.h"
#include "game/services/AudioControllerUI.h"

namespace game {

bool MyButton_Menu::IsPosIn(float x, float y, const eng::Camera*) const {
    const eng::GuiTexture* t = Texture();
    // Without a GuiTexture nothing is hit, so no press can begin.
    return t && t->HitTest({x, y});
}

void MyButton_Menu::PlayPressSounds() const {
    if (isPressSound && AudioControllerUI::instance) AudioControllerUI::instance->PlaySound(AudioNameUI::MainMenu_Button);
}

void MyButton_Menu::SwapPicture(bool pressed) {
    if (relativeGUI) relativeGUI->texture = buttonTexture[pressed ? 1 : 0];
}

}  // namespace game
