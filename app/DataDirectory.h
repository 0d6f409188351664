#pragma once
#include <string>

namespace app {

// Makes sure saved data can live in `dir`: creates it (and its parents) when
// missing and checks that it is a directory. One the game may not write in
// is no error here: the saved data in it is read, and the run says that it
// keeps nothing. On failure returns false with the reason in `error`.
bool PrepareDataDirectory(const std::string& dir, std::string& error);

}  // namespace app
