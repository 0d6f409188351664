/*
 * Polls three dialogs on each update and switches the mask only on a change; a null dialog counts
 * as closed.
 */
#include "game/menus/PanelMask.h"

#include "engine/core/GameObject.h"

namespace game {

void PanelMask::Update() {
    if (!mask) return;
    const auto open = [](eng::GameObject* dialog) { return dialog && dialog->activeSelf(); };
    const bool any = open(popad) || open(moreGame) || open(quitGame);
    if (mask->activeSelf() != any) mask->SetActive(any);
}

}  // namespace game
