#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Rect.h"

namespace eng {

class Texture;

// Every glyph the game draws, in one texture: white, with the coverage in
// alpha. Glyphs come from the main face (DejaVu Sans) or, for characters it
// lacks, from the fallback face (Droid Sans Fallback), both shipped with the
// game in <exe dir>/../share/baseline/fonts, and are rasterised on
// first use at the pixel size the caller asks for. A full atlas is emptied
// and fills again from the glyphs asked for next.
class FontAtlas {
public:
    struct Glyph {
        Rect uv;            // in the atlas texture, v up
        float width = 0.f;  // bitmap size in pixels
        float height = 0.f;
        float left = 0.f;  // bitmap offset from the pen, x right
        float top = 0.f;   // from the baseline up to the bitmap's top
        float advance = 0.f;
    };
    struct LineMetrics {
        float ascent = 0.f;   // baseline to top, pixels
        float descent = 0.f;  // baseline to bottom, pixels (positive)
        float lineHeight = 0.f;
    };

    static constexpr int kAtlasSize = 1024;
    static constexpr const char* kMainFace = "DejaVuSans.ttf";
    static constexpr const char* kFallbackFace = "DroidSansFallback.ttf";

    static FontAtlas& Instance();
    static void ResetStatics();
    // The folder the faces are read from.
    static std::string Directory();

    // Reads the faces (once). False, with the reason in loadError(), when the
    // main face cannot be read: text then draws nothing. A missing fallback
    // face only warns (the characters it serves draw as boxes).
    bool Load();
    bool loaded() const;
    const std::string& loadError() const { return loadError_; }
    // The glyph of a code point at a size in pixels (clamped to 4..200);
    // code points no face has give the main face's missing-glyph box.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    LineMetrics Metrics(int pixelSize);
    float Kerning(uint32_t left, uint32_t right, int pixelSize);
    // Width in pixels of one line of UTF-8 text.
    float MeasureLine(std::string_view text, int pixelSize);

    // The atlas texture, with every glyph baked so far uploaded.
    Texture* texture();
    size_t glyphCount() const { return glyphs_.size(); }
    // Whether a face has the code point (tests).
    bool MainFaceHas(uint32_t codepoint) const;
    bool FallbackFaceHas(uint32_t codepoint) const;

private:
    struct Face;
    FontAtlas();
    ~FontAtlas();
    bool Bake(uint32_t codepoint, int pixelSize, Glyph& out);
    void Clear();

    std::unique_ptr<Face> main_;
    std::unique_ptr<Face> fallback_;
    bool triedLoad_ = false;
    std::string loadError_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<uint8_t> pixels_;  // RGBA, row 0 at the bottom
    std::shared_ptr<Texture> texture_;
    bool dirty_ = true;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;  // set by Clear
    std::vector<uint8_t> scratch_;
};

}  // namespace eng
