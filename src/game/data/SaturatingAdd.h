#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// Saved numbers (coins, points, counters) come from a file that anyone may
// have edited: sums on them stop at the int limits instead of wrapping.
inline int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace game
