/*
 * Range-checks an index against a table's size; the fallback is returned unchecked, so the caller
 * must pass one that fits the table.
 */
#include "engine/core/CheckedIndex.h"

#include <string>

#include "engine/core/Log.h"

namespace eng {

int CheckedIndex(int value, int count, int fallback, std::string_view what) {
    if (value >= 0 && value < count) return value;
    Log::Warning(std::string(what) + " " + std::to_string(value) + " is outside [0, " + std::to_string(count) +
                 "); using " + std::to_string(fallback));
    return fallback;
}

}  // namespace eng
