#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiElement.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSelectable.h"

namespace eng {

static const bool kRegistered = RegisterStaticReset(&UiSystem::ResetStatics);

UiSystem& UiSystem::Instance() {
    static UiSystem* system = new UiSystem;
    if (!system->inWorld_) {
        World::Instance().AddSystem(system);
        system->inWorld_ = true;
    }
    return *system;
}

void UiSystem::ResetStatics() {
    UiSystem& s = Instance();
    s.pressed_ = nullptr;
    s.graphics_.clear();
}

namespace {
void Collect(GameObject& object, std::vector<UiGraphic*>& out) {
    if (!object.activeSelf()) return;
    for (auto& c : object.components())
        if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->enabled()) out.push_back(g);
    for (GameObject* child : object.children()) Collect(*child, out);
}
}  // namespace

void UiSystem::CollectGraphics() {
    graphics_.clear();
    for (UiCanvas* canvas : UiCanvas::Ordered())
        if (canvas->isActiveAndEnabled()) Collect(canvas->gameObject(), graphics_);
}

UiGraphic* UiSystem::GraphicAt(glm::vec2 p) {
    CollectGraphics();
    for (size_t i = graphics_.size(); i-- > 0;) {
        UiGraphic* g = graphics_[i];
        if (!g->raycastTarget) continue;
        Rect r = g->ScreenRect();
        if (p.x >= r.x && p.x < r.xMax() && p.y >= r.y && p.y < r.yMax()) return g;
    }
    return nullptr;
}

UiSelectable* UiSystem::SelectableAt(glm::vec2 p) {
    UiGraphic* hit = GraphicAt(p);
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<UiSelectable*>(c.get()); s && s->isActiveAndEnabled())
                return s->interactable ? s : nullptr;
    return nullptr;
}

void UiSystem::OnPointer(PointerPhase phase, glm::vec2 p) {
    if (pressed_ && !pressed_->isActiveAndEnabled()) {
        pressed_->OnPointerUp();
        pressed_ = nullptr;
    }
    switch (phase) {
        case PointerPhase::Down:
            if (pressed_) pressed_->OnPointerUp();
            pressed_ = SelectableAt(p);
            if (pressed_) pressed_->OnPointerDown(p);
            break;
        case PointerPhase::Move:
            if (pressed_) pressed_->OnPointerDrag(p, SelectableAt(p) == pressed_);
            break;
        case PointerPhase::Up: {
            UiSelectable* released = pressed_;
            pressed_ = nullptr;
            if (!released) break;
            bool inside = SelectableAt(p) == released;
            released->OnPointerUp();
            if (inside && released->acceptsInput()) released->Press();
            break;
        }
        case PointerPhase::Cancel:
            if (pressed_) pressed_->OnPointerUp();
            pressed_ = nullptr;
            break;
    }
}

void UiSystem::ReadInput() {
    if (Input::touchCount() == 0) return;
    const Touch t = Input::GetTouch(0);
    switch (t.phase) {
        case TouchPhase::Began:
            OnPointer(PointerPhase::Down, t.position);
            break;
        case TouchPhase::Moved:
            OnPointer(PointerPhase::Move, t.position);
            break;
        case TouchPhase::Ended:
            OnPointer(PointerPhase::Up, t.position);
            break;
        case TouchPhase::Canceled:
            OnPointer(PointerPhase::Cancel, t.position);
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void UiSystem::OnFrameStart() {
    Gui::BeginFrame();
    ReadInput();
}

void UiSystem::OnRender() {
    if (!RenderSystem::drawing()) return;
    GlDevice::BindScreen();
    SpriteBatch::Begin(GlDevice::width(), GlDevice::height());
    CollectGraphics();
    for (UiGraphic* g : graphics_) g->Paint(g->ScreenRect());
    GuiElement::DrawAll();
    Gui::DrawQueued();
    SpriteBatch::End();
}

void UiSystem::OnObjectDestroyed(GameObject& object) {
    if (pressed_ && &pressed_->gameObject() == &object) pressed_ = nullptr;
}

}  // namespace eng
