/*
 * Runs a timed toast and a simulated full-screen ad, and draws both through the immediate Gui.
 * Update moves two countdowns, and an ad counts as showing while its countdown is above zero. An
 * ad ends through EndAd, by a close request or by running out, and its handler hears which. Layout
 * is worked out in window pixels with y up, as touches are, and flipped just before drawing.
 */
#include "engine/host/HostOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"

namespace eng {
namespace {

float Height() { return static_cast<float>(std::max(Screen::height, 1)); }
float Width() { return static_cast<float>(std::max(Screen::width, 1)); }

// The GUI's rectangles run from the top-left, y down.
Rect TopDown(const Rect& r) { return Rect{r.x, Height() - r.y - r.height, r.width, r.height}; }

// Leaves Gui::color changed, as Text does; Draw puts the caller's colour back at its end.
void Fill(const Rect& rect, const glm::vec4& colour) {
    Gui::color = colour;
    Gui::DrawTexture(TopDown(rect), Texture::White().get());
}

void Text(const Rect& rect, std::string_view text, float size) {
    Gui::color = glm::vec4(1.f);
    GuiStyle style;
    style.fontSize = std::max(10, static_cast<int>(std::lround(size)));
    style.alignment = TextAnchor::MiddleCenter;
    style.wordWrap = true;
    Gui::Label(TopDown(rect), text, style);
}

}  // namespace

void HostOverlay::ShowToast(std::string text, float seconds) {
    toast_ = std::move(text);
    toastLeft_ = seconds;
}

void HostOverlay::ShowAd(std::string title, float seconds, AdEnd onEnd) {
    // The refused ad's handler runs inside this call, before ShowAd returns, and the showing ad is
    // left as it was.
    if (adShowing()) {
        if (onEnd) onEnd(false);
        return;
    }
    adTitle_ = std::move(title);
    // A length of zero or less would never count as showing, so its handler would never run; the
    // small minimum lets Update end it.
    adLeft_ = std::max(seconds, 0.01f);
    adEnd_ = std::move(onEnd);
}

Rect HostOverlay::CloseButton() {
    // Sized by height alone: a 2000 x 1000 window gives a 120 pixel square at x 1850, y 850.
    const float side = Height() * 0.12f;
    const float margin = Height() * 0.03f;
    return Rect{Width() - side - margin, Height() - side - margin, side, side};
}

bool HostOverlay::CloseAsked() const {
    if (Input::GetKeyDown(KeyCode::Escape)) return true;
    if (Input::touchCount() == 0) return false;
    const Touch t = Input::GetTouch(0);
    return t.phase == TouchPhase::Ended && CloseButton().Contains(t.position.x, t.position.y);
}

void HostOverlay::Update(float unscaledDelta) {
    if (toastLeft_ > 0.f && (toastLeft_ -= unscaledDelta) <= 0.f) toast_.clear();
    if (!adShowing()) return;
    // Must be read before TakeFrame, which hides touches and keys from this check too.
    const bool close = CloseAsked();
    Input::TakeFrame();  // nothing under a full-screen ad is touched
    if (close) EndAd(false);
    else if ((adLeft_ -= unscaledDelta) <= 0.f) EndAd(true);
}

// State is cleared and the handler moved out before it runs, so a ShowAd from inside it is
// accepted and its new handler is not overwritten.
void HostOverlay::EndAd(bool watched) {
    adLeft_ = 0.f;
    adTitle_.clear();
    // The handler may show the next ad.
    if (AdEnd end = std::exchange(adEnd_, {})) end(watched);
}

// Drops a showing ad without calling its handler.
void HostOverlay::Clear() {
    toast_.clear();
    toastLeft_ = 0.f;
    adTitle_.clear();
    adLeft_ = 0.f;
    adEnd_ = nullptr;
}

void HostOverlay::Draw() const {
    if (!RenderSystem::drawing()) return;
    const glm::vec4 before = Gui::color;
    const float h = Height(), w = Width();
    if (adShowing()) {
        Fill({0.f, 0.f, w, h}, {0.05f, 0.06f, 0.09f, 1.f});
        Fill({w * 0.1f, h * 0.3f, w * 0.8f, h * 0.45f}, {0.16f, 0.32f, 0.62f, 1.f});
        Text({w * 0.1f, h * 0.5f, w * 0.8f, h * 0.2f}, adTitle_, h * 0.08f);
        Text({w * 0.1f, h * 0.32f, w * 0.8f, h * 0.15f}, "Simulated ad", h * 0.045f);
        // Rounded up, so 2.1 seconds left reads 3 and the count does not show 0 while the ad is
        // still up.
        const int seconds = static_cast<int>(std::ceil(adLeft_));
        Text({0.f, h * 0.1f, w, h * 0.12f}, "Ends in " + std::to_string(seconds) + " s", h * 0.055f);
        const Rect close = CloseButton();
        Fill(close, {0.f, 0.f, 0.f, 0.6f});
        Text(close, "X", close.height * 0.6f);
    }
    // Queued after the ad, so that a toast lies over it.
    if (!toast_.empty()) {
        const float tw = std::min(w * 0.8f, h * 1.4f), th = h * 0.11f;
        const Rect box{(w - tw) * 0.5f, h * 0.1f, tw, th};
        Fill(box, {0.12f, 0.12f, 0.12f, 0.85f});
        Text(box, toast_, th * 0.36f);
    }
    Gui::color = before;
}

}  // namespace eng
