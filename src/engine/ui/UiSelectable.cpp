/*
 * Keeps the pressed and inside flags from the pointer calls and turns them into the target
 * graphic's tint.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiGraphic.h"

namespace eng {

void UiSelectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<UiGraphic>();
}

void UiSelectable::OnPointerDown(glm::vec2) {
    pressed_ = inside_ = true;
    ApplyTint();
}

void UiSelectable::OnPointerDrag(glm::vec2, bool inside) {
    inside_ = inside;
    ApplyTint();
}

void UiSelectable::OnPointerUp() {
    pressed_ = inside_ = false;
    ApplyTint();
}

void UiSelectable::Press() {
    for (const auto& listener : pressListeners_) listener();
    OnClick();
}

void UiSelectable::ApplyTint() {
    if (!targetGraphic) return;
    // Disabled wins over pressed. Dragging off a held widget shows normalColor, though pressed_
    // stays true, and dragging back darkens it again.
    targetGraphic->tint = !interactable ? disabledColor : (pressed_ && inside_) ? pressedColor : normalColor;
}

}  // namespace eng
