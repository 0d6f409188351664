#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The keys of a saved list, built once: the base name followed by the index
// in decimal ("World_Tour_Lock" 0..13). A grid joins its row and column
// with a separator ("...PALYERS_NAME" 3 "+" 17) or with none ("...SETS_NAME"
// 12 4, unambiguous because the column is a single digit).
class KeyList {
public:
    KeyList(std::string_view base, int count);
    KeyList(std::string_view base, int rows, int columns, std::string_view separator);

    const std::string& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }
    const std::string& at(int row, int column) const { return keys_[static_cast<size_t>(row * columns_ + column)]; }
    int size() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<std::string> keys_;
    int columns_ = 1;
};

}  // namespace game
