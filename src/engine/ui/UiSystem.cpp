/*
 * Turns touches into presses on selectables and draws the widget trees of the enabled canvases.
 * Hit tests and drawing share one list of graphics with a parallel list of clips, rebuilt by
 * CollectGraphics before each use, so what is seen on top is also tested first. A press is held in
 * pressed_ from Down to Up or Cancel, and later events go to that widget wherever the pointer is.
 * Frame start reads input; rendering comes later and does not touch the press.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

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
#include "engine/ui/UiRectMask.h"
#include "engine/ui/UiSelectable.h"

namespace eng {

static const bool kRegistered = RegisterStaticReset(&UiSystem::ResetStatics);

// The system is created on the first call and never deleted here; inWorld_ keeps later calls from
// adding it to the world twice.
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
    s.clips_.clear();
}

namespace {

constexpr Rect kUnclipped{-1e9f, -1e9f, 2e9f, 2e9f};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    // Rectangles that do not meet give a width or height of 0, never a negative one.
    return {x, y, std::max(0.f, std::min(a.xMax(), b.xMax()) - x), std::max(0.f, std::min(a.yMax(), b.yMax()) - y)};
}

bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Walks depth first, a parent before its children, which gives back-to-front order. `clip` is
// passed by value, so a mask narrows it for the objects below but not for siblings. `out` and
// `clips` grow together and must stay the same length.
void Collect(GameObject& object, Rect clip, std::vector<UiGraphic*>& out, std::vector<Rect>& clips) {
    if (!object.activeSelf()) return;
    for (auto& c : object.components()) {
        if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->enabled()) {
            out.push_back(g);
            clips.push_back(clip);
        } else if (auto* mask = dynamic_cast<UiRectMask*>(c.get()); mask && mask->enabled()) {
            clip = Intersect(clip, mask->ScreenRect());  // the object's own graphics are drawn whole
        }
    }
    // An inactive object returned above, so its whole subtree is left out.
    for (GameObject* child : object.children()) Collect(*child, clip, out, clips);
}

}  // namespace

void UiSystem::CollectGraphics() {
    graphics_.clear();
    clips_.clear();
    for (UiCanvas* canvas : UiCanvas::Ordered())
        if (canvas->isActiveAndEnabled()) Collect(canvas->gameObject(), kUnclipped, graphics_, clips_);
}

UiGraphic* UiSystem::GraphicAt(glm::vec2 p) {
    CollectGraphics();
    // Backwards, because the last graphic drawn lies on top.
    for (size_t i = graphics_.size(); i-- > 0;) {
        UiGraphic* g = graphics_[i];
        if (!g->raycastTarget || !clips_[i].Contains(p.x, p.y)) continue;
        if (g->ScreenRect().Contains(p.x, p.y)) return g;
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
    // A widget disabled while held is released here without a click, before the new event is
    // handled.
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
            // Inside means a touch here would reach the same widget, so another graphic covering
            // it counts as outside.
            if (pressed_) pressed_->OnPointerDrag(p, SelectableAt(p) == pressed_);
            break;
        case PointerPhase::Up: {
            UiSelectable* released = pressed_;
            // Cleared before any handler runs, so a handler that feeds in another event finds no
            // press in progress.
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
    // A separate pass, so that every graphic has prepared before the first quad is queued.
    for (UiGraphic* g : graphics_) g->PrepareToPaint();
    // Later points into clips_, which must not be rebuilt while the loop runs.
    const Rect* clip = &kUnclipped;
    for (size_t i = 0; i < graphics_.size(); ++i) {
        // The clip is set only where it changes: graphics clipped none, A, A, none cost two calls.
        if (!Same(clips_[i], *clip)) {
            clip = &clips_[i];
            SpriteBatch::SetClip(Same(*clip, kUnclipped) ? nullptr : clip);
        }
        graphics_[i]->Paint(graphics_[i]->ScreenRect());
    }
    // Otherwise the last mask would also cut off the legacy GUI drawn next.
    if (!Same(*clip, kUnclipped)) SpriteBatch::SetClip(nullptr);
    GuiElement::DrawAll();
    Gui::DrawQueued();
    SpriteBatch::End();
}

void UiSystem::OnObjectDestroyed(GameObject& object) {
    // The pointer is dropped without OnPointerUp, since the widget goes away with its object.
    if (pressed_ && &pressed_->gameObject() == &object) pressed_ = nullptr;
}

}  // namespace eng
