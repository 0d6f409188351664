#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// Reads UTF-8 one code point at a time. Broken sequences give U+FFFD and move
// on by one byte, so no text can stall or overrun a reader.
class Utf8 {
public:
    static constexpr uint32_t kReplacement = 0xFFFD;
    // Decodes the code point at `pos` and moves `pos` past it; false at the end.
    static bool Next(std::string_view text, size_t& pos, uint32_t& codepoint);
};

}  // namespace eng
