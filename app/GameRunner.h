#pragma once
#include "app/AppOptions.h"

namespace app {

// Sets up the engine and the game from the options and runs the frame loop
// until the game quits, the window closes or the frame/second limit is reached.
// Returns the process exit status.
int RunGame(const AppOptions& options);

}  // namespace app
