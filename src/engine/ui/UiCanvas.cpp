#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
std::vector<UiCanvas*> g_canvases;
const bool kRegistered = RegisterStaticReset(&UiCanvas::ResetStatics);
}  // namespace

float UiCanvas::ScaleFactor() {
    if (Screen::width <= 0 || Screen::height <= 0) return 1.f;
    // The whole reference box fits: a screen narrower than 5:3 gets more height, not less width.
    return std::min(static_cast<float>(Screen::height) / kReferenceHeight,
                    static_cast<float>(Screen::width) / kReferenceWidth);
}

glm::vec2 UiCanvas::Size() {
    float s = ScaleFactor();
    return {static_cast<float>(std::max(Screen::width, 1)) / s, static_cast<float>(std::max(Screen::height, 1)) / s};
}

void UiCanvas::OnEnable() {
    UiSystem::Instance();
    g_canvases.push_back(this);
}

void UiCanvas::OnDisable() {
    g_canvases.erase(std::remove(g_canvases.begin(), g_canvases.end(), this), g_canvases.end());
}

const std::vector<UiCanvas*>& UiCanvas::Ordered() {
    // An insertion sort: stable, and unlike std::stable_sort it never allocates during a frame.
    auto below = [](const UiCanvas* a, const UiCanvas* b) { return a->sortingOrder < b->sortingOrder; };
    for (auto it = g_canvases.begin(); it != g_canvases.end(); ++it)
        std::rotate(std::upper_bound(g_canvases.begin(), it, *it, below), it, it + 1);
    return g_canvases;
}

void UiCanvas::ResetStatics() { g_canvases.clear(); }

}  // namespace eng
