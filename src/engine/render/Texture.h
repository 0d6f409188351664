#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CoveredArea.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace eng {

// A GL texture made from RGBA pixels painted by code (row 0 at the bottom), or
// the colour buffer of a RenderTarget. The pixels stay on the CPU and are
// uploaded on first use with an open GlDevice (and again after a new device),
// so textures can be made and swapped in runs with no GL at all.
// Register painted textures by path: Assets<Texture>::Register("texture/cap/CAP1", ...).
class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmap };
    enum class Wrap { Clamp, Repeat };

    static std::shared_ptr<Texture> FromImage(const Image& image, Filter filter = Filter::Linear,
                                              Wrap wrap = Wrap::Clamp);
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                               Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);
    // A width x height texture whose pixels `paint` makes when they are first
    // read or uploaded, so a run that never draws it never paints it. A
    // painting of another size becomes white pixels of the given size.
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<Image()> paint,
                                            Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);
    // A texture with storage only, drawn into by a RenderTarget.
    static std::shared_ptr<Texture> ForRenderTarget(int width, int height);
    // A 1 x 1 white texture: the default of materials and quads.
    static const std::shared_ptr<Texture>& White();
    // A soft round shadow (black, alpha fading from the centre) for blob shadows.
    static const std::shared_ptr<Texture>& BlobShadow();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return renderTarget_; }
    Filter filter() const { return filter_; }
    Wrap wrap() const { return wrap_; }
    // Empty for render-target textures.
    const std::vector<uint8_t>& pixels() const;
    // Replaces the pixels (same or new size); uploaded again on next use.
    // Ignored for render-target textures and for a size that does not match the data.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);

    // The GL name, uploading first when needed; 0 without a device.
    unsigned glName();

    // True when every texel a filter may read while drawing the part `uv`
    // shows is opaque white, so that part looks the same drawn as plain
    // colour. Never for render targets or mipmapped textures.
    bool IsOpaqueWhite(const Rect& uv) const;

    // For a render target: where its last camera may have left anything but
    // transparent black, in texels. The whole texture for any other.
    const CoveredArea& drawnArea() const { return drawnArea_; }
    CoveredArea& drawnArea() { return drawnArea_; }

    std::string name;

private:
    void UploadMipmaps() const;
    Texture() = default;
    void Upload();
    void PaintNow() const;

    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
    bool dirty_ = true;
    Filter filter_ = Filter::Linear;
    Wrap wrap_ = Wrap::Clamp;
    mutable std::vector<uint8_t> pixels_;
    // Texels that are not opaque white below and left of each corner (a
    // summed-area table), made when first asked for.
    mutable std::vector<uint32_t> notWhite_;
    mutable std::function<Image()> paint_;
    unsigned name_ = 0;
    uint32_t generation_ = 0;
    CoveredArea drawnArea_;
};

}  // namespace eng
