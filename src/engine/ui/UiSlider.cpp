/*
 * Turns pointer positions into a value, and the value into the placement of the fill and handle
 * widgets. Pointer calls pass through SetFromPointer to SetValue, which stores the value and lays
 * out before any listener runs.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiWidget.h"

namespace eng {

void UiSlider::Awake() {
    UiSelectable::Awake();
    Layout();
}

float UiSlider::normalizedValue() const {
    float span = maxValue - minValue;
    // Also works for a reversed range: min 10, max 0 and value 4 give -6 / -10 = 0.6.
    return span != 0.f ? std::clamp((value_ - minValue) / span, 0.f, 1.f) : 0.f;
}

void UiSlider::SetValue(float value, bool notify) {
    if (!std::isfinite(value)) return;
    // std::clamp needs its bounds in order, and minValue may be the larger.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    if (value == value_) {
        // The range or the widget's width may have changed though the value did not, so the parts
        // are placed again.
        Layout();
        return;
    }
    value_ = value;
    Layout();
    if (!notify) return;
    std::vector<Handler> handlers = handlers_;
    for (auto& h : handlers) h(value_);
}

void UiSlider::OnPointerDown(glm::vec2 position) {
    UiSelectable::OnPointerDown(position);
    SetFromPointer(position);
}

void UiSlider::OnPointerDrag(glm::vec2 position, bool inside) {
    UiSelectable::OnPointerDrag(position, inside);
    SetFromPointer(position);
}

void UiSlider::SetFromPointer(glm::vec2 position) {
    const UiWidget* self = gameObject().GetComponent<UiWidget>();
    if (!self || !interactable) return;
    Rect r = self->ScreenRect();
    if (r.width <= 0.f) return;
    // With r.x 100 and width 200, a pointer at 150 gives 0.25, which is 2.5 in a range of 0 to 10.
    float t = std::clamp((position.x - r.x) / r.width, 0.f, 1.f);
    SetValue(minValue + t * (maxValue - minValue));
}

void UiSlider::Layout() {
    const UiWidget* self = gameObject().GetComponent<UiWidget>();
    if (!self) return;
    const float t = normalizedValue();
    // The fill and the handle are placed in the slider's own frame, from its left edge.
    if (fillRect) {
        fillRect->anchor = {0.f, 0.5f};
        fillRect->pivot = {0.f, 0.5f};
        fillRect->size.x = self->size.x * t;
        fillRect->transform().localPosition.x = 0.f;
    }
    if (handleRect) {
        handleRect->anchor = {t, 0.5f};
        handleRect->transform().localPosition.x = 0.f;
    }
}

}  // namespace eng
