#pragma once
#include <cstdint>

#include "app/AppOptions.h"

namespace app {

// Sets up the engine and the game from the options and runs the frame loop
// until the game quits, the window closes or the frame/second limit is reached.
// Returns the process exit status.
int RunGame(const AppOptions& options);

// With --seed every clock seed is a pure function of game time, so a run repeats exactly.
void UseDeterministicClock(uint32_t seed);

}  // namespace app
