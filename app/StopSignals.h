#pragma once

namespace app {

// SIGTERM, SIGINT and SIGHUP (a closed terminal) end the game the orderly way, saving first. The handler
// only sets a flag; the frame loops read it and leave as after a quit.
void InstallStopSignals();
bool StopSignalReceived();

}  // namespace app
