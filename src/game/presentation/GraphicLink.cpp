#include "game/presentation/GraphicLink.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiGraphic.h"

namespace game {

void GraphicLink::LateUpdate() {
    auto* own = gameObject().GetComponent<eng::UiGraphic>();
    if (!own || !source) return;
    own->SetEnabled(source->enabled());
    own->color.a = source->color.a;
}

}  // namespace game
