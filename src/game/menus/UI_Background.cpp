/*
 * Switches the backdrop on and off together with everything below it.
 */
#include "game/menus/UI_Background.h"

#include "engine/core/GameObject.h"

namespace game {

void UI_Background::Show(int) { gameObject().SetActiveRecursively(true); }

void UI_Background::Hide() { gameObject().SetActiveRecursively(false); }

}  // namespace game
