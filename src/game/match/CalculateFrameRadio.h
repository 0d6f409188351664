#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// An on-screen frames-per-second label at the top-left: frames counted over
// windows of updateInterval seconds of game time.
class CalculateFrameRadio : public eng::Component {
public:
    float updateInterval = 0.5f;
    float frames = 0.f;
    int tempFrames = 0;
    float timeLeft = 0.f;

    // `frames` as text, in the shortest form that reads back the same ("50", "49.5").
    std::string_view label();

    void Start() override { timeLeft = updateInterval; }
    void Update() override;
    void OnGUI() override;

private:
    char text_[32] = {};
};

}  // namespace game
