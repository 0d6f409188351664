/*
 * Keeps a list of enabled elements and draws them from the lowest layer up. OnEnable and OnDisable
 * maintain the list, which holds bare pointers, so an element must leave it before it is
 * destroyed.
 */
#include "engine/ui/GuiElement.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
std::vector<GuiElement*> g_elements;
const bool kRegistered = RegisterStaticReset(&GuiElement::ResetStatics);
}  // namespace

bool GuiElement::HitTest(glm::vec2 p) const {
    Rect r = GetScreenRect();
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

float GuiElement::layer() const { return gameObject().transform.position().z; }

void GuiElement::OnEnable() {
    UiSystem::Instance();
    g_elements.push_back(this);
}

void GuiElement::OnDisable() {
    g_elements.erase(std::remove(g_elements.begin(), g_elements.end(), this), g_elements.end());
}

void GuiElement::DrawAll() {
    // An insertion sort: stable, and unlike std::stable_sort it never allocates during a frame.
    auto below = [](const GuiElement* a, const GuiElement* b) { return a->layer() < b->layer(); };
    // Moves each element behind the last one that is not above it: layers 0, 2, 1 become 0, 1, 2,
    // and equal layers keep their order.
    for (auto it = g_elements.begin(); it != g_elements.end(); ++it)
        std::rotate(std::upper_bound(g_elements.begin(), it, *it, below), it, it + 1);
    for (GuiElement* e : g_elements)
        if (e->isActiveAndEnabled()) e->Draw();
}

void GuiElement::ResetStatics() { g_elements.clear(); }

}  // namespace eng
