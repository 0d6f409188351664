/*
 * Decodes UTF-8 by reading the sequence length from the lead byte, then gathering six bits from
 * each continuation byte.
 */
#include "engine/ui/Utf8.h"

namespace eng {

bool Utf8::Next(std::string_view text, size_t& pos, uint32_t& codepoint) {
    if (pos >= text.size()) return false;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(pos);
    if (lead < 0x80) {
        codepoint = lead;
        ++pos;
        return true;
    }
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || pos + static_cast<size_t>(extra) >= text.size()) {
        codepoint = kReplacement;
        ++pos;
        return true;
    }
    static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes.
    uint32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        uint8_t b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            codepoint = kReplacement;
            ++pos;
            return true;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF become one replacement, with the whole
    // sequence consumed.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    codepoint = cp;
    pos += static_cast<size_t>(extra) + 1;
    return true;
}

}  // namespace eng
