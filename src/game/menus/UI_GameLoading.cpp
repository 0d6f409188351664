/*
 * Switches the overlay object on at once, but off only through a delayed call, kHideDelay seconds
 * after Hide.
 */
#include "game/menus/UI_GameLoading.h"

#include "engine/core/GameObject.h"

namespace game {

void UI_GameLoading::Show() { gameObject().SetActiveRecursively(true); }

void UI_GameLoading::Hide() {
    Invoke("InvokeHide", kHideDelay, [this] { InvokeHide(); });
}

void UI_GameLoading::InvokeHide() { gameObject().SetActiveRecursively(false); }

}  // namespace game
