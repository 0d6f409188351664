#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/render/GlDevice.h"

namespace eng {
namespace {
void UnloadTextures() { Assets<Texture>::UnloadUnused(); }
const bool kUnloaderRegistered = RegisterAssetUnloader(&UnloadTextures);
}  // namespace

std::shared_ptr<Texture> Texture::FromImage(const Image& image, Filter filter, Wrap wrap) {
    return FromPixels(image.width(), image.height(), image.pixels(), filter, wrap);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, Filter filter,
                                             Wrap wrap) {
    std::shared_ptr<Texture> t(new Texture());
    t->filter_ = filter;
    t->wrap_ = wrap;
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        // Bad data becomes a visible white pixel rather than a read past the end.
        t->width_ = t->height_ = 1;
        t->pixels_.assign(4, 255);
    } else {
        t->width_ = width;
        t->height_ = height;
        t->pixels_ = std::move(rgba);
    }
    return t;
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Image()> paint, Filter filter,
                                          Wrap wrap) {
    std::shared_ptr<Texture> t(new Texture());
    t->filter_ = filter;
    t->wrap_ = wrap;
    t->width_ = std::max(width, 1);
    t->height_ = std::max(height, 1);
    t->paint_ = std::move(paint);
    return t;
}

std::shared_ptr<Texture> Texture::ForRenderTarget(int width, int height) {
    std::shared_ptr<Texture> t(new Texture());
    t->renderTarget_ = true;
    t->width_ = std::max(width, 1);
    t->height_ = std::max(height, 1);
    return t;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = FromPixels(1, 1, {255, 255, 255, 255}, Filter::Nearest);
    return white;
}

const std::shared_ptr<Texture>& Texture::BlobShadow() {
    static const std::shared_ptr<Texture> blob = [] {
        constexpr int kSize = 64;
        Image image(kSize, kSize, glm::vec4(0.f));
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                float d = std::hypot(x + 0.5f - kSize / 2.f, y + 0.5f - kSize / 2.f) / (kSize / 2.f);
                float a = std::clamp(1.f - d, 0.f, 1.f);
                image.Set(x, y, glm::vec4(0.f, 0.f, 0.f, a * a * (3.f - 2.f * a)));
            }
        }
        return FromImage(image);
    }();
    return blob;
}

Texture::~Texture() {
    if (name_ && generation_ == GlDevice::generation() && GlDevice::isOpen()) glDeleteTextures(1, &name_);
}

const std::vector<uint8_t>& Texture::pixels() const {
    PaintNow();
    return pixels_;
}

void Texture::PaintNow() const {
    if (!paint_) return;
    Image image = std::exchange(paint_, nullptr)();
    if (image.width() == width_ && image.height() == height_)
        pixels_ = std::move(image.pixels());
    else
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255);
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (renderTarget_ || width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return;
    paint_ = nullptr;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    notWhite_.clear();
    dirty_ = true;
}

bool Texture::IsOpaqueWhite(const Rect& uv) const {
    if (renderTarget_ || filter_ == Filter::Mipmap) return false;
    // The texels a linear filter may read for sample points inside the part, and one more on each side.
    const float u0 = std::min(uv.x, uv.xMax()) * width_, u1 = std::max(uv.x, uv.xMax()) * width_;
    const float v0 = std::min(uv.y, uv.yMax()) * height_, v1 = std::max(uv.y, uv.yMax()) * height_;
    int x0 = static_cast<int>(std::floor(u0)) - 1, x1 = static_cast<int>(std::ceil(u1)) + 1;
    int y0 = static_cast<int>(std::floor(v0)) - 1, y1 = static_cast<int>(std::ceil(v1)) + 1;
    // Past the edge a clamped texture repeats its edge texels; a repeating one wraps to the far side.
    if (wrap_ == Wrap::Repeat && (x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_)) return false;
    x0 = std::clamp(x0, 0, width_), x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
    if (x0 >= x1 || y0 >= y1) return false;
    const std::vector<uint8_t>& rgba = pixels();
    const size_t stride = static_cast<size_t>(width_) + 1;
    if (notWhite_.empty()) {
        notWhite_.assign(stride * (static_cast<size_t>(height_) + 1), 0);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * width_ + x) * 4];
                const uint32_t off = (p[0] & p[1] & p[2] & p[3]) != 255 ? 1 : 0;
                notWhite_[(y + 1) * stride + x + 1] =
                    off + notWhite_[y * stride + x + 1] + notWhite_[(y + 1) * stride + x] - notWhite_[y * stride + x];
            }
    }
    const uint32_t inside = notWhite_[y1 * stride + x1] - notWhite_[y0 * stride + x1] - notWhite_[y1 * stride + x0] +
                            notWhite_[y0 * stride + x0];
    return inside == 0;
}

unsigned Texture::glName() {
    if (!GlDevice::isOpen()) return 0;
    if (generation_ != GlDevice::generation()) {
        name_ = 0;  // the old context took its names with it
        dirty_ = true;
    }
    if (dirty_) Upload();
    return name_;
}

// The smaller levels are made here rather than by glGenerateMipmap: a
// software renderer draws those with shaders it must first compile, which
// the first frame to show a texture paid for. Each texel is the mean of the
// four above it, taken in pairs and rounded up as a linear filter does, so
// the levels are the ones the renderer made.
void Texture::UploadMipmaps() const {
    // Sides that are not powers of two are filtered otherwise: those are left to the renderer.
    const auto powerOfTwo = [](int n) { return (n & (n - 1)) == 0; };
    if (!powerOfTwo(width_) || !powerOfTwo(height_)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::vector<uint8_t> level = pixels(), next;
    int w = width_, h = height_;
    for (int index = 1; w > 1 || h > 1; ++index) {
        const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
        next.assign(static_cast<size_t>(nw) * nh * 4, 0);
        for (int y = 0; y < nh; ++y) {
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) { return level[(static_cast<size_t>(py) * w + px) * 4 + c]; };
                    auto half = [](int a, int b) { return (a + b + 1) >> 1; };
                    const int v = half(half(at(x0, y0), at(x1, y0)), half(at(x0, y1), at(x1, y1)));
                    next[(static_cast<size_t>(y) * nw + x) * 4 + c] = static_cast<uint8_t>(v);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
        level.swap(next);
        w = nw;
        h = nh;
    }
}

void Texture::Upload() {
    if (!name_) glGenTextures(1, &name_);
    generation_ = GlDevice::generation();
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 renderTarget_ ? nullptr : pixels().data());
    drawnArea_.SetWhole();  // new storage holds whatever the driver left in it
    const bool mip = filter_ == Filter::Mipmap && !renderTarget_;
    if (mip) UploadMipmaps();
    GLint mag = filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint min = mip ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    dirty_ = false;
}

}  // namespace eng
