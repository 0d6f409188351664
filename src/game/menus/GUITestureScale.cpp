/*
 * Multiplies the inset in place by the shared screen factors, which GlobalDefine::Init must have
 * set, so it must run once per picture.
 */
#include "game/menus/GUITestureScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GuiTexture.h"
#include "game/match/GlobalDefine.h"

namespace game {

void GUITestureScale::Awake() {
    if (!GlobalDefine::initPara) GlobalDefine::Init();
    if (auto* t = gameObject().GetComponent<eng::GuiTexture>())
        t->pixelInset = eng::GuiElement::Scaled(t->pixelInset, GlobalDefine::screenScaleX, GlobalDefine::screenScaleY);
}

}  // namespace game
