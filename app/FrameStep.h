#pragma once

namespace app {

// The frame of the virtual clock: headless runs and scripted sessions.
constexpr float kFixedFrame = 1.f / 60.f;

// One frame of the game, the same in the window and headless: the world's
// frame, then the back key's default. The game decides what the back key
// does; when nothing in the scene read it this frame, it leaves the game.
void StepFrame(float unscaledDelta);

}  // namespace app
