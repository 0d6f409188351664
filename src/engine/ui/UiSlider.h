#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UiSelectable.h"

namespace eng {

class UiWidget;

// A value between minValue and maxValue shown left to right: the fill widget
// grows from the slider's left edge and the handle (if any) sits at its end.
// Pressing or dragging along the slider sets the value when interactable.
class UiSlider : public UiSelectable {
public:
    using Handler = std::function<void(float)>;

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    UiWidget* fillRect = nullptr;
    UiWidget* handleRect = nullptr;

    float value() const { return value_; }
    float normalizedValue() const;
    // Clamps (and rounds with wholeNumbers); listeners hear a change when `notify`.
    void SetValue(float value, bool notify = true);
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }

    void Awake() override;
    void OnPointerDown(glm::vec2 position) override;
    void OnPointerDrag(glm::vec2 position, bool inside) override;

private:
    void SetFromPointer(glm::vec2 position);
    void Layout();
    float value_ = 0.f;
    std::vector<Handler> handlers_;
};

}  // namespace eng
