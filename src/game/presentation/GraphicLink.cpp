/*
 * Copies the source's enabled flag and alpha every frame, keeping its own colour, and waits while
 * either graphic is missing.
 */
#include "game/presentation/GraphicLink.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiGraphic.h"

namespace game {

void GraphicLink::LateUpdate() {
    if (!own_) own_ = gameObject().GetComponent<eng::UiGraphic>();
    if (!own_ || !source) return;
    own_->SetEnabled(source->enabled());
    own_->color.a = source->color.a;
}

}  // namespace game
