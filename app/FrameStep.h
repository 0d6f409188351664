#pragma once

namespace app {

// The frame of the virtual clock: headless runs and scripted sessions.
constexpr float kFixedFrame = 1.f / 60.f;

// One frame of the game, the same in the window and headless. The back key
// never ends the game here: the game decides what it does.
void StepFrame(float unscaledDelta);

}  // namespace app
