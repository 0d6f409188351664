#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Rect.h"

namespace eng {

class UiGraphic;
class UiSelectable;

// Routes the first touch to the retained widgets and draws, after the 3D
// view: the canvases, then the legacy GUI's textures and texts (by their z,
// so its dialogs sit over the menus), then whatever the components' OnGUI
// drew this frame.
class UiSystem : public EngineSystem {
public:
    enum class PointerPhase { Down, Move, Up, Cancel };

    static UiSystem& Instance();
    static void ResetStatics();

    // A touch or mouse event in window pixels (origin bottom-left, y up).
    // The input module's first touch comes here at every frame start; tests
    // and other feeders may call it directly.
    void OnPointer(PointerPhase phase, glm::vec2 position);
    // The top-most graphic that takes touches at a point, and the selectable
    // that a touch there reaches (nullptr when none).
    UiGraphic* GraphicAt(glm::vec2 position);
    UiSelectable* SelectableAt(glm::vec2 position);
    UiSelectable* pressed() const { return pressed_; }

    int order() const override { return 100; }
    void OnFrameStart() override;
    void OnRender() override;
    void OnObjectDestroyed(GameObject& object) override;
    void OnSceneUnloaded() override { pressed_ = nullptr; }

private:
    UiSystem() = default;
    void CollectGraphics();
    void ReadInput();

    std::vector<UiGraphic*> graphics_;  // back to front, rebuilt when needed
    std::vector<Rect> clips_;           // each graphic's visible part of the window
    UiSelectable* pressed_ = nullptr;
    bool inWorld_ = false;
};

}  // namespace eng
