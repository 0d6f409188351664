#include "game/match/CalculateFrameRadio.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/ui/Gui.h"

namespace game {

void CalculateFrameRadio::Update() {
    timeLeft -= eng::Time::deltaTime();
    ++tempFrames;
    // A small tolerance: steps that add up to the interval exactly in decimals
    // leave a float rounding crumb, which must not cost a whole extra frame.
    if (timeLeft <= 1e-5f) {
        frames = updateInterval > 0.f ? static_cast<float>(tempFrames) / updateInterval : 0.f;
        tempFrames = 0;
        timeLeft = updateInterval;
    }
}

std::string_view CalculateFrameRadio::label() {
    auto result = std::to_chars(text_, text_ + sizeof(text_) - 1, frames);
    return std::string_view(text_, static_cast<size_t>(result.ptr - text_));
}

void CalculateFrameRadio::OnGUI() { eng::Gui::Label(eng::Rect{0.f, 0.f, 100.f, 100.f}, label()); }

}  // namespace game
