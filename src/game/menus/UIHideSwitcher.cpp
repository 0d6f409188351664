/*
 * Measures the picture against the screen once in Start, then compares its place with the screen's
 * edges every frame and switches it when the answer changes. Without a picture it does nothing.
 */
#include "game/menus/UIHideSwitcher.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/GuiTexture.h"

namespace game {

void UIHideSwitcher::Start() {
    if (!mainChildTexture) {
        // Without an assigned picture the object's own is used, and Update then toggles that
        // component instead of the children.
        mainChildTexture = gameObject().GetComponent<eng::GuiTexture>();
        isTextureItSelf = mainChildTexture != nullptr;
    }
    if (!mainChildTexture) return;
    const float w = renderCamera ? renderCamera->pixelWidth() : eng::Screen::width;
    const float h = renderCamera ? renderCamera->pixelHeight() : eng::Screen::height;
    // Stored as a fraction of the screen, the unit isInScreen works in; the floor of 1 avoids a
    // division by zero.
    relativeWidthHeight = {mainChildTexture->pixelInset.width / std::max(w, 1.f),
                           mainChildTexture->pixelInset.height / std::max(h, 1.f)};
}

bool UIHideSwitcher::isInScreen() const {
    if (!mainChildTexture) return false;
    const eng::Transform& t = mainChildTexture->gameObject().transform;
    const glm::vec3 p = t.position();
    const glm::vec2 half = glm::vec2(t.localScale) * 0.5f;
    // The near side has half a screen of slack: a picture 0.2 wide at -0.4 ends at -0.2 and still
    // counts as visible.
    return p.x - half.x <= 1.f && p.y - half.y <= 1.f && p.x + half.x + relativeWidthHeight.x >= -0.5f &&
           p.y + half.y + relativeWidthHeight.y >= -0.5f;
}

void UIHideSwitcher::Update() {
    if (!mainChildTexture) return;
    const bool visible = isInScreen();
    if (isTextureItSelf) {
        if (mainChildTexture->enabled() != visible) mainChildTexture->SetEnabled(visible);
        return;
    }
    eng::GameObject& child = mainChildTexture->gameObject();
    if (visible && !child.activeInHierarchy()) {
        gameObject().SetActiveRecursively(true);
    } else if (!visible && child.activeInHierarchy()) {
        // Only the children go off; this object's own active state is left alone.
        for (eng::GameObject* c : gameObject().children()) c->SetActiveRecursively(false);
    }
}

}  // namespace game
