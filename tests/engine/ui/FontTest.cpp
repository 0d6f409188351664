/*
 * Tests the path from text bytes to glyphs: first the UTF-8 decoder on good and broken input, then
 * the font atlas that draws and keeps glyphs by code point and size. The atlas is one shared
 * instance, so its tests compare counts before and after, or reset it, and do not assume that it
 * starts empty.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Utf8.h"

namespace {

struct Utf8Case {
    std::string text;
    std::vector<uint32_t> codepoints;
};
// Bytes outside printable ASCII as \xNN, so each case lists on one line.
void PrintTo(const Utf8Case& c, std::ostream* os) {
    // Must be unsigned: where char is signed, bytes from 0x80 up would turn negative and print as
    // long hex numbers.
    for (unsigned char b : c.text) {
        if (b >= 0x20 && b < 0x7F) {
            *os << b;
        } else {
            // Backslash, x, two digits and the closing zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            *os << hex;
        }
    }
}
class Utf8Decode : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decode, GivesCodePointsAndNeverOverruns) {
    const auto& c = GetParam();
    std::vector<uint32_t> got;
    size_t pos = 0;
    uint32_t cp = 0;
    while (eng::Utf8::Next(c.text, pos, cp)) got.push_back(cp);
    EXPECT_EQ(got, c.codepoints);
    // The position must end exactly at the size: short of it bytes were left over, past it the
    // decoder read too far.
    EXPECT_EQ(pos, c.text.size());
}

constexpr uint32_t R = eng::Utf8::kReplacement;
// EF BC 9A carries the bits F, 3C and 1A, which join to 0xFF1A. Its literal is split before "15"
// because a hex escape would swallow those digits. Broken input costs differ: a sequence cut short
// gives one replacement per byte, while a complete overlong or surrogate sequence gives one in
// all.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Decode,
                         testing::Values(Utf8Case{"Out", {'O', 'u', 't'}},
                                         Utf8Case{"40\xEF\xBC\x9A"
                                                  "15",
                                                  {'4', '0', 0xFF1A, '1', '5'}},
                                         Utf8Case{"\xC3\xA9", {0xE9}}, Utf8Case{"\xF0\x9F\x8E\xBE", {0x1F3BE}},
                                         Utf8Case{"\xEF\xBC", {R, R}},         // cut short
                                         Utf8Case{"\x80x", {R, 'x'}},          // stray continuation byte
                                         Utf8Case{"\xC0\xAF", {R}},            // overlong
                                         Utf8Case{"\xED\xA0\x80", {R}},        // surrogate
                                         Utf8Case{"\xE2(\xA1", {R, '(', R}}),  // broken middle
                         [](const auto& info) { return "Text" + std::to_string(info.index); });

TEST(FontAtlas, FullWidthColonComesFromTheFallbackFace) {
    eng::FontAtlas& atlas = eng::FontAtlas::Instance();
    ASSERT_TRUE(atlas.Load());
    // Shows that the glyph fetched below can only come from the fallback.
    EXPECT_FALSE(atlas.MainFaceHas(0xFF1A));
    EXPECT_TRUE(atlas.FallbackFaceHas(0xFF1A));
    const auto& colon = atlas.GetGlyph(0xFF1A, 32);
    EXPECT_GT(colon.width, 0.f);
    EXPECT_GT(colon.advance, 20.f);  // a full-width character
}

TEST(FontAtlas, GlyphsAreCachedPerSize) {
    eng::FontAtlas& atlas = eng::FontAtlas::Instance();
    size_t before = atlas.glyphCount();
    float small = atlas.GetGlyph('A', 16).advance;
    float large = atlas.GetGlyph('A', 32).advance;
    atlas.GetGlyph('A', 16);
    // Two sizes are two entries, and the repeated 16 finds the first one again. This counts on 'A'
    // not being in the atlas at either size beforehand.
    EXPECT_EQ(atlas.glyphCount(), before + 2);
    EXPECT_NEAR(large, 2.f * small, 1.f);
    EXPECT_GT(atlas.MeasureLine("Advantage", 24), atlas.MeasureLine("Out", 24));
}

TEST(FontAtlas, FullAtlasStartsOverInsteadOfFailing) {
    eng::FontAtlas& atlas = eng::FontAtlas::Instance();
    // Far more large glyphs than one atlas holds.
    for (uint32_t cp = 0x4E00; cp < 0x4E00 + 600; ++cp) {
        // A restart in mid-loop must still return a glyph placed inside the new atlas, so each one
        // is checked as it comes.
        const auto& g = atlas.GetGlyph(cp, 120);
        ASSERT_GE(g.uv.x, 0.f);
        ASSERT_LE(g.uv.xMax(), 1.f);
        ASSERT_GE(g.uv.y, 0.f);
    }
    // Fewer glyphs than were asked for, so the atlas did start over along the way.
    EXPECT_LT(atlas.glyphCount(), 600u);
}

// An atlas started over (full, or reset between runs) keeps nothing of the
// glyphs it held: every pixel is clear again.
TEST(FontAtlas, StartingOverClearsEveryUsedPixel) {
    eng::FontAtlas& atlas = eng::FontAtlas::Instance();
    for (uint32_t cp = 0x4E00; cp < 0x4E00 + 200; ++cp) atlas.GetGlyph(cp, 120);
    eng::FontAtlas::ResetStatics();
    const std::vector<uint8_t>& pixels = atlas.texture()->pixels();
    int lit = 0;
    // Starts at byte 3 and steps by 4, so it looks at the alpha of each pixel.
    for (size_t i = 3; i < pixels.size(); i += 4) lit += pixels[i] != 0;
    EXPECT_EQ(lit, 0);
}

}  // namespace
