#pragma once
#include <string_view>

namespace eng {

// Guards a value read back from saved or host data before it indexes a table:
// returns `value` when it lies in [0, count), otherwise logs a warning naming
// `what` and returns `fallback`.
int CheckedIndex(int value, int count, int fallback, std::string_view what);

}  // namespace eng
