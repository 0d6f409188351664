#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class UiGraphic;

// A widget the player presses: touches that land on its object or on any
// graphic under it reach it. The target graphic (the object's own graphic by
// default) is tinted by state.
class UiSelectable : public Component {
public:
    bool interactable = true;
    UiGraphic* targetGraphic = nullptr;
    glm::vec4 normalColor{1.f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return pressed_; }
    bool acceptsInput() const { return interactable && isActiveAndEnabled(); }

    // Driven by UiSystem; positions are window pixels, y up.
    virtual void OnPointerDown(glm::vec2 position);
    virtual void OnPointerDrag(glm::vec2 position, bool inside);
    virtual void OnPointerUp();
    // A press that began and ended on this widget.
    virtual void OnClick() {}
    // What the player's press does: the press listeners (a click sound, say),
    // then OnClick. UiSystem calls it.
    void Press();
    void AddPressListener(std::function<void()> listener) { pressListeners_.push_back(std::move(listener)); }

    void Awake() override;
    void LateUpdate() override { ApplyTint(); }

protected:
    void ApplyTint();

private:
    std::vector<std::function<void()>> pressListeners_;
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace eng
