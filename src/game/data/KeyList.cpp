/*
 * Builds all keys up front, so lookups only index a vector.
 */
#include "game/data/KeyList.h"

namespace game {

KeyList::KeyList(std::string_view base, int count) {
    keys_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys_.push_back(std::string(base) + std::to_string(i));
}

// Keys are laid out row by row, as at() expects: with 3 columns, row 1 column 2 is index 5.
KeyList::KeyList(std::string_view base, int rows, int columns, std::string_view separator) : columns_(columns) {
    keys_.reserve(static_cast<size_t>(rows * columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            keys_.push_back(std::string(base) + std::to_string(r) + std::string(separator) + std::to_string(c));
}

}  // namespace game
