#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class UiText;
}

namespace game {

// The band behind a hint's text, fitted to the text: as wide as its line from
// the band's left edge, so that a short hint leaves the rest of the screen's
// top free. A text wider than the screen allows wraps, and the band grows
// downwards to hold it. The text lies over the band, `kPadding` in from its
// left edge, both hanging from the same top.
class HintBand : public eng::Component {
public:
    static constexpr float kPadding = 12.f;  // reference units round the text

    eng::UiText* text = nullptr;
    float height = 36.f;     // for one line
    float maxWidth = 780.f;  // the band's widest, in reference units

    void LateUpdate() override;

private:
    std::string fitted_;
};

}  // namespace game
