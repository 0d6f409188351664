#pragma once
#include <string>

namespace app {

// Checks before a run that `path` can be written, so a bad --screenshot fails
// at once and not after the whole run: opens it for writing without emptying
// it, and removes it again when the check created it. On failure returns
// false with the reason in `error`.
bool CheckOutputFile(const std::string& path, std::string& error);

// Writes the screen's picture to `path` (--screenshot); on failure says so in
// one line on stderr and returns false.
bool SaveScreenshot(const std::string& path);

}  // namespace app
