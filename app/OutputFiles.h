#pragma once
#include <string>

namespace app {

// Checks before a run that `path` can be written, so a bad --screenshot fails
// at once and not after the whole run: opens it for writing without emptying
// it and without blocking (a named pipe with no reader fails), and removes
// it again when the check created it. On failure returns false with the
// reason in `error`.
bool CheckOutputFile(const std::string& path, std::string& error);

// True when `path` names the saved-data file `save` or one of its side files
// (its log, index or journal), by another name or link too.
bool IsSavedDataFile(const std::string& path, const std::string& save);

// Writes the screen's picture to `path` (--screenshot); on failure says so in
// one line on stderr and returns false.
bool SaveScreenshot(const std::string& path);

}  // namespace app
