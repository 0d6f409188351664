#pragma once
#include <string>

namespace app {

// Makes sure saved data can live in `dir`: creates it (and its parents) when
// missing and checks that it is a directory we may write in. On failure
// returns false with the reason in `error`.
bool PrepareDataDirectory(const std::string& dir, std::string& error);

}  // namespace app
