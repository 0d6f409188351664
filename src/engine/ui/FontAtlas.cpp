/*
 * Rasterises glyphs with stb_truetype on first request and packs them into one RGBA buffer that
 * backs a texture. GetGlyph answers from its cache or calls Bake, which picks a face, measures the
 * glyph, finds room and copies its coverage. Bake and Clear mark the buffer dirty, and texture()
 * uploads it only then, so glyphs baked after that call wait for the next one. Clear resets cache,
 * pixels and packing position together, which makes uv rectangles and glyph references handed out
 * earlier stale.
 */
#include "engine/ui/FontAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/ExecutablePath.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Texture.h"
#include "engine/ui/Utf8.h"

namespace eng {

static const bool kRegistered = RegisterStaticReset(&FontAtlas::ResetStatics);

// info points into data instead of copying it, so data must stay unchanged while info is in use.
struct FontAtlas::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};

    static std::unique_ptr<Face> Read(const std::string& path, std::string& error) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = "cannot read font " + path;
            return nullptr;
        }
        auto face = std::make_unique<Face>();
        face->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        // An empty file has no bytes to look at, so it takes -1 and ends in the same error as an
        // unusable font.
        const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
            error = "not a usable font: " + path;
            return nullptr;
        }
        return face;
    }
    // Glyph index 0 is the missing-glyph entry, which is how a font reports that it lacks a code
    // point.
    bool Has(uint32_t cp) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) != 0; }
    // The scale makes ascent minus descent equal px; it does not set the em size.
    float Scale(int px) const { return stbtt_ScaleForPixelHeight(&info, static_cast<float>(px)); }
};

FontAtlas& FontAtlas::Instance() {
    // Never destroyed: the texture may be in use until exit.
    static FontAtlas* atlas = new FontAtlas;
    return *atlas;
}

// The faces stay loaded across tests (they never change); only the baked glyphs go.
void FontAtlas::ResetStatics() { Instance().Clear(); }

FontAtlas::FontAtlas() : pixels_(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0) { Clear(); }

// Defined here because unique_ptr can only delete a Face where its full definition is known.
FontAtlas::~FontAtlas() = default;

std::string FontAtlas::Directory() {
    return (ExecutablePath::Directory() / "../share/baseline/fonts").lexically_normal().string();
}

bool FontAtlas::Load() {
    if (!triedLoad_) {
        // Set before reading, so a missing font is not searched for again with every glyph.
        triedLoad_ = true;
        main_ = Face::Read(Directory() + "/" + kMainFace, loadError_);
        if (!main_) return false;
        std::string fallbackError;
        fallback_ = Face::Read(Directory() + "/" + kFallbackFace, fallbackError);
        if (!fallback_) Log::Warning(fallbackError + "; the characters only it has draw as boxes");
    }
    return loaded();
}

bool FontAtlas::loaded() const { return main_ != nullptr; }
bool FontAtlas::MainFaceHas(uint32_t cp) const { return main_ && main_->Has(cp); }
bool FontAtlas::FallbackFaceHas(uint32_t cp) const { return fallback_ && fallback_->Has(cp); }

void FontAtlas::Clear() {
    glyphs_.clear();
    // Glyphs fill shelves from the top row down: only the rows used since the
    // last clear need clearing (a fresh atlas is all zero already).
    const size_t usedRows = static_cast<size_t>(std::clamp(shelfY_ + shelfHeight_ + 1, 0, kAtlasSize));
    // Row 0 is the bottom, so the used rows lie at the end of the buffer: shelfY_ 30 and
    // shelfHeight_ 20 clear the last 51 rows.
    std::fill(pixels_.end() - static_cast<std::ptrdiff_t>(usedRows * kAtlasSize * 4), pixels_.end(), 0);
    shelfX_ = 1;
    shelfY_ = 1;
    shelfHeight_ = 0;
    dirty_ = true;
}

static int ClampSize(int px) { return std::clamp(px, 4, 200); }

const FontAtlas::Glyph& FontAtlas::GetGlyph(uint32_t codepoint, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    // The clamped size is at most 200 and so fits the low 8 bits: code point 65 at 16 pixels gives
    // 65 * 256 + 16 = 16656.
    uint64_t key = (static_cast<uint64_t>(codepoint) << 8) | static_cast<uint64_t>(pixelSize);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph glyph;
    if (!Bake(codepoint, pixelSize, glyph)) {
        // Full: start again empty; the glyphs asked for from now on fit.
        Clear();
        // This cannot run out of room again, since Bake returns true early for glyphs too large
        // for an empty atlas.
        Bake(codepoint, pixelSize, glyph);
    }
    // Growing the map does not move its elements, so the reference holds until the next Clear.
    return glyphs_.emplace(key, glyph).first->second;
}

// False means only that the atlas has no room left; a glyph with nothing to draw still counts as
// success.
bool FontAtlas::Bake(uint32_t codepoint, int pixelSize, Glyph& out) {
    Load();
    const Face* face = MainFaceHas(codepoint)       ? main_.get()
                       : FallbackFaceHas(codepoint) ? fallback_.get()
                                                    : main_.get();
    if (!face) face = fallback_.get();
    if (!face) return true;  // no fonts at all: an empty glyph
    const float scale = face->Scale(pixelSize);
    const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&face->info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = std::max(0, x1 - x0), h = std::max(0, y1 - y0);
    out.advance = static_cast<float>(advance) * scale;
    out.left = static_cast<float>(x0);
    // The box has y pointing down from the baseline: y0 -12 and y1 3 give top 12 and height 15.
    out.top = static_cast<float>(-y0);
    out.width = static_cast<float>(w);
    out.height = static_cast<float>(h);
    // A space ends here, with its advance already set and no atlas room taken.
    if (w == 0 || h == 0) return true;
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return true;  // larger than the atlas: drawn as nothing
    // Shelf packing, rows from the top of the atlas down, one pixel apart.
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    scratch_.assign(static_cast<size_t>(w) * h, 0);
    stbtt_MakeGlyphBitmap(&face->info, scratch_.data(), w, h, w, scale, scale, index);
    for (int row = 0; row < h; ++row) {
        // Flips the bitmap's top-down rows into the bottom-up buffer: shelfY_ 1, row 0 lands in
        // row 1022.
        uint8_t* dst = &pixels_[(static_cast<size_t>(kAtlasSize - 1 - (shelfY_ + row)) * kAtlasSize + shelfX_) * 4];
        const uint8_t* src = &scratch_[static_cast<size_t>(row) * w];
        for (int col = 0; col < w; ++col) {
            dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = 255;
            dst[col * 4 + 3] = src[col];
        }
    }
    const float size = static_cast<float>(kAtlasSize);
    // The rectangle starts at the glyph's bottom row: shelfY_ 1 and h 15 give v = 1008 / 1024.
    out.uv = Rect{shelfX_ / size, (kAtlasSize - shelfY_ - h) / size, w / size, h / size};
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    dirty_ = true;
    return true;
}

FontAtlas::LineMetrics FontAtlas::Metrics(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    LineMetrics m;
    Load();
    const Face* face = main_ ? main_.get() : fallback_.get();
    if (!face) return m;
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    float scale = face->Scale(pixelSize);
    m.ascent = ascent * scale;
    // The font's descent is negative below the baseline, hence the sign change here and the
    // subtraction in lineHeight.
    m.descent = -descent * scale;
    m.lineHeight = (ascent - descent + gap) * scale;
    return m;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right, int pixelSize) {
    // Both glyphs must come from the main face, as kerning pairs exist only within one font; this
    // also ensures main_ is set.
    if (!MainFaceHas(left) || !MainFaceHas(right)) return 0.f;
    return stbtt_GetCodepointKernAdvance(&main_->info, static_cast<int>(left), static_cast<int>(right)) *
           main_->Scale(ClampSize(pixelSize));
}

float FontAtlas::MeasureLine(std::string_view text, int pixelSize) {
    float width = 0.f;
    size_t pos = 0;
    uint32_t cp = 0, previous = 0;
    while (Utf8::Next(text, pos, cp)) {
        if (cp == '\n') break;
        if (previous) width += Kerning(previous, cp, pixelSize);
        width += GetGlyph(cp, pixelSize).advance;
        previous = cp;
    }
    return width;
}

Texture* FontAtlas::texture() {
    if (!texture_) {
        texture_ = Texture::FromPixels(kAtlasSize, kAtlasSize, pixels_);
        texture_->name = "font atlas";
        dirty_ = false;
    } else if (dirty_) {
        texture_->SetPixels(kAtlasSize, kAtlasSize, pixels_);
        dirty_ = false;
    }
    return texture_.get();
}

}  // namespace eng
