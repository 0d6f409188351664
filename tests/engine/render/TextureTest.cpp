/*
 * Checks textures and images from their CPU pixels to what reaches the screen. The drawing tests
 * share a camera facing a unit quad: they change its material, call Draw, then read back the pixel
 * where a world point lands. Others look directly at pixel bytes, sizes, paint counts, mipmap
 * levels or the opaque-white answer. Rows count from the bottom, so a texel's first byte is at (y
 * * width + x) * 4.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "RenderFixture.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/MeshBuilder.h"

using namespace eng;

namespace {
const glm::vec4 kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kWhite(1, 1, 1, 1);

// Row 0 is the bottom: bottom-left red, bottom-right green, top-left blue, top-right white.
std::shared_ptr<Texture> Quadrants() {
    Image image(2, 2);
    image.Set(0, 0, kRed);
    image.Set(1, 0, kGreen);
    image.Set(0, 1, kBlue);
    image.Set(1, 1, kWhite);
    // Nearest filtering keeps each quarter of the quad one flat colour, so a probe need not hit a
    // texel centre exactly.
    return Texture::FromImage(image, Texture::Filter::Nearest);
}
}  // namespace

class TexturedQuad : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to check
        // before it builds a scene.
        if (IsSkipped()) return;
        camera = MakeCamera({0.f, 0.f, -2.f}, {0.f, 0.f, 0.f});
        camera->clearFlags = Camera::Clear::SolidColor;
        quad = MakeRenderer("quad", MeshBuilder::Quad(1.f, 1.f), Unlit(glm::vec4(1.f)));
        quad->material()->mainTexture = Quadrants();
    }
    // The quad spans -0.5 to 0.5, so +-0.25 falls in the middle of a texel of a 2 x 2 texture.
    // Call Draw after a change and before this, as it reads the finished picture.
    glm::vec4 At(float x, float y) { return Pixel(camera->WorldToScreenPoint({x, y, 0.f})); }
    Camera* camera = nullptr;
    MeshRenderer* quad = nullptr;
};

TEST_F(TexturedQuad, PixelRowZeroIsTheBottomAndXRunsRight) {
    Draw();
    EXPECT_TRUE(test::SameColor(At(-0.25f, -0.25f), kRed));
    // x = 0.25 is u = 0.75, column 1 of 2, and y = -0.25 is v = 0.25, row 0: the green texel.
    EXPECT_TRUE(test::SameColor(At(0.25f, -0.25f), kGreen));
    EXPECT_TRUE(test::SameColor(At(-0.25f, 0.25f), kBlue));
    EXPECT_TRUE(test::SameColor(At(0.25f, 0.25f), kWhite));
}

TEST_F(TexturedQuad, TextureAndColourSwapAtRunTime) {
    // Puts the first texture to use, so that the changes below are swaps on a material already
    // drawn.
    Draw();
    quad->material()->mainTexture = nullptr;
    quad->material()->color = glm::vec4(0.5f, 0.f, 0.5f, 1.f);
    Draw();
    EXPECT_TRUE(test::SameColor(At(0.25f, 0.25f), {0.5f, 0.f, 0.5f, 1.f}));
    quad->material()->mainTexture = Quadrants();
    quad->material()->color = glm::vec4(1.f);
    std::vector<uint8_t> allGreen(2 * 2 * 4);
    // Sets bytes 1 and 3 of each texel, green and alpha; red and blue stay 0.
    for (size_t i = 0; i < allGreen.size(); i += 4) allGreen[i + 1] = allGreen[i + 3] = 255;
    quad->material()->mainTexture->SetPixels(2, 2, allGreen);
    Draw();
    // This quarter is blue in Quadrants, so green can only come from the new pixels.
    EXPECT_TRUE(test::SameColor(At(-0.25f, 0.25f), kGreen));
}

TEST_F(TexturedQuad, TilingAndOffsetMoveTheTexture) {
    quad->material()->mainTexture = Texture::FromImage(
        [] {
            Image i(2, 2);
            i.Set(0, 0, kRed);
            i.Set(1, 0, kGreen);
            i.Set(0, 1, kBlue);
            i.Set(1, 1, kWhite);
            return i;
        }(),
        Texture::Filter::Nearest, Texture::Wrap::Repeat);
    // The left probe moves from u = 0.25 to 0.75, the green column. The right one moves from 0.75
    // to 1.25, which Repeat wraps to 0.25, the red column; clamping would leave it green.
    quad->material()->mainTextureOffset = {0.5f, 0.f};
    Draw();
    EXPECT_TRUE(test::SameColor(At(-0.25f, -0.25f), kGreen));
    EXPECT_TRUE(test::SameColor(At(0.25f, -0.25f), kRed));
}

TEST_F(TexturedQuad, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = Unlit(kRed);
    quad->SetSharedMaterial(shared);
    // Stands at x = 5, clear of the probe at the centre, and serves only to show that a second
    // user keeps the shared material.
    auto* other = MakeRenderer("other", MeshBuilder::Quad(1.f, 1.f), shared, {5.f, 0.f, 0.f});
    // Asking for material() gives this renderer a copy of its own, so the blue stays out of the
    // shared one.
    quad->material()->color = kBlue;
    EXPECT_EQ(shared->color, kRed);
    EXPECT_EQ(other->sharedMaterial(), shared);
    Draw();
    EXPECT_TRUE(test::SameColor(At(0.f, 0.f), kBlue));
}

TEST(Texture, BadPixelDataBecomesOneWhitePixel) {
    // 4 x 4 RGBA needs 64 bytes. With 10 the stated size is dropped too, and the texture becomes 1
    // x 1.
    auto t = Texture::FromPixels(4, 4, std::vector<uint8_t>(10, 0));
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->height(), 1);
    EXPECT_EQ(t->pixels(), (std::vector<uint8_t>{255, 255, 255, 255}));
    // 3 x 3 needs 36 bytes. On an existing texture a bad size changes nothing, unlike at creation.
    t->SetPixels(3, 3, std::vector<uint8_t>(5));  // ignored
    EXPECT_EQ(t->width(), 1);
}

TEST(Texture, PaintedOnFirstReadOnlyAndAWrongSizeBecomesWhite) {
    int painted = 0;
    auto t = Texture::Painted(2, 2, [&] {
        ++painted;
        return Image(2, 2, kRed);
    });
    // The size is known from the arguments, so asking for it must not run the painter.
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(t->pixels().size(), 16u);
    EXPECT_EQ(t->pixels()[0], 255);
    EXPECT_EQ(t->pixels()[1], 0);
    // Three reads of the pixels, one painting: the result is kept.
    EXPECT_EQ(painted, 1);

    // The declared 3 x 1 wins over the painter's 2 x 2: 3 * 1 * 4 = 12 bytes, all 255.
    auto wrong = Texture::Painted(3, 1, [] { return Image(2, 2, kRed); });
    EXPECT_EQ(wrong->pixels(), std::vector<uint8_t>(12, 255));

    auto replaced = Texture::Painted(2, 2, [&] {
        ++painted;
        return Image(2, 2, kRed);
    });
    // Pixels set before the first read take the painter's place, so the count stays at the 1 left
    // by the first texture.
    replaced->SetPixels(1, 1, {0, 0, 255, 255});
    EXPECT_EQ(replaced->pixels(), (std::vector<uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(painted, 1);
}

TEST_F(TexturedQuad, APaintedTextureIsPaintedWhenDrawn) {
    // Nothing here reads the pixels, so the draw itself has to set off the painting.
    quad->material()->mainTexture = Texture::Painted(2, 2, [] { return Image(2, 2, kGreen); },
                                                     Texture::Filter::Nearest);
    Draw();
    EXPECT_TRUE(test::SameColor(At(-0.25f, 0.25f), kGreen));
}

TEST(Texture, PathsLoadOnceAndUnloadWhenUnused) {
    int built = 0;
    Assets<Texture>::Register("texture/test/plain", [&] {
        ++built;
        return Texture::FromImage(Image(4, 4, glm::vec4(1.f)));
    });
    auto a = Assets<Texture>::Load("texture/test/plain");
    auto b = Assets<Texture>::Load("texture/test/plain");
    EXPECT_EQ(a, b);
    EXPECT_EQ(built, 1);
    // Both handles must go first: while either is held the texture is in use and the unload would
    // keep it.
    a.reset();
    b.reset();
    Resources::UnloadUnusedAssets();
    Assets<Texture>::Load("texture/test/plain");
    EXPECT_EQ(built, 2);
}

TEST(Texture, NoDeviceMeansNoGlNameAndNoCrash) {
    // An earlier test may have left a device open, and then a real name would be expected. 0 is
    // the name OpenGL gives to no texture.
    if (GlDevice::isOpen()) GTEST_SKIP();
    EXPECT_EQ(Quadrants()->glName(), 0u);
}

// Meshes and textures made before a device exists, or kept across a new one,
// upload themselves again.
TEST_F(TexturedQuad, ResourcesSurviveANewDevice) {
    // Uploads mesh and texture to the first device, so that there is something to lose when it
    // closes.
    Draw();
    GlDevice::Close();
    GlDevice::Options options;
    // The same size as before, so the world point still lands on the same pixel.
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    ASSERT_TRUE(GlDevice::Open(options));
    Draw();
    EXPECT_TRUE(test::SameColor(At(-0.25f, -0.25f), kRed));
}

TEST(Image, PaintsInsideItsBoundsOnly) {
    Image image(4, 4, glm::vec4(0.f));
    // Covers x and y from -2 to 1, of which only 0 and 1 are inside: (1, 1) turns red and (2, 2)
    // stays clear.
    image.FillRect(-2, -2, 4, 4, kRed);
    image.Set(9, 9, kGreen);
    // Texel (3, 3) has its centre at (3.5, 3.5), so this small disc colours that one alone.
    image.FillCircle(3.5f, 3.5f, 0.4f, kBlue, 0.01f);
    EXPECT_EQ(image.Get(1, 1), kRed);
    EXPECT_EQ(image.Get(2, 2), glm::vec4(0.f));
    EXPECT_EQ(image.Get(3, 3), kBlue);
    // Reads outside the image clamp to the nearest edge texel, here (0, 3), whereas writes outside
    // are dropped.
    EXPECT_EQ(image.Get(-5, 100), image.Get(0, 3));
    // Discs far outside, huge or not a number paint nothing out of bounds and return.
    image.FillCircle(1e9f, 2.f, 3.f, kGreen);
    image.FillCircle(std::nanf(""), 2.f, 3.f, kGreen);
    image.FillCircle(2.f, 2.f, 1e30f, kGreen);
    // Red until now; the huge disc covers the whole image and must still fill it.
    EXPECT_EQ(image.Get(0, 0), kGreen);
}

// The smaller levels a mipmapped texture makes for itself are those the
// renderer's own mipmap generation makes, to the bit, for any size.
class TextureLevels : public test::RenderTest {
protected:
    // Every level of the bound texture, read through a framebuffer.
    static std::vector<std::vector<uint8_t>> Levels(unsigned texture, int width, int height) {
        std::vector<std::vector<uint8_t>> levels;
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        for (int level = 0;; ++level) {
            // Each side halves, rounding down, and stops at 1: 37 x 19 goes 18 x 9, 9 x 4, 4 x 2,
            // 2 x 1, 1 x 1.
            const int w = std::max(width >> level, 1), h = std::max(height >> level, 1);
            // OpenGL ES has no call that reads a texture back, so each level is attached to a
            // framebuffer and read from there.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
            std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            levels.push_back(std::move(pixels));
            // Tested after the push, so the 1 x 1 level is in the list as well.
            if (w == 1 && h == 1) break;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        return levels;
    }
};

TEST_F(TextureLevels, MatchTheRenderersOwn) {
    // A square, an oblong, odd sides that do not halve evenly, and a single column that shrinks in
    // one direction only.
    for (const auto& [width, height] : {std::pair{64, 64}, std::pair{64, 16}, std::pair{37, 19}, std::pair{1, 8}}) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
        uint32_t state = 12345u + static_cast<uint32_t>(width * 31 + height);
        // A repeatable noise: the state wraps at 32 bits, and the top byte is taken because the
        // low bits of such a generator repeat after few steps. The seed depends on the size alone,
        // so a failure comes back on each run.
        for (uint8_t& b : rgba) b = static_cast<uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
        auto ours = Texture::FromPixels(width, height, rgba, Texture::Filter::Mipmap);
        GLuint theirs = 0;
        glGenTextures(1, &theirs);
        glBindTexture(GL_TEXTURE_2D, theirs);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        const auto expected = Levels(theirs, width, height);
        const auto made = Levels(ours->glName(), width, height);
        glDeleteTextures(1, &theirs);
        // Must stop here on a mismatch, as the loop below indexes both lists by the same level.
        ASSERT_EQ(made.size(), expected.size());
        for (size_t level = 0; level < made.size(); ++level)
            EXPECT_EQ(made[level], expected[level]) << width << " x " << height << ", level " << level;
    }
}

// A channel rounds to the nearest byte, halves away from zero, also for the
// floats just either side of each half.
TEST(Image, ChannelsRoundToTheNearestByte) {
    for (int k = 0; k < 256; ++k) {
        EXPECT_EQ(Image::ToByte(static_cast<float>(k) / 255.f), k);
        float at = (static_cast<float>(k) + 0.5f) / 255.f;
        // Backs up four floats below the half, so the eight steps that follow cover both sides of
        // it. For k = 127 the half is 0.5, and 0.5 * 255 = 127.5 rounds to 128. For k = 255 it
        // lies above 1 and the loop does not run.
        for (int step = 0; step < 4; ++step) at = std::nextafter(at, 0.f);
        for (int step = 0; step < 8 && at < 1.f; ++step, at = std::nextafter(at, 2.f))
            EXPECT_EQ(Image::ToByte(at), std::lround(at * 255.f)) << "at " << at;
    }
    EXPECT_EQ(Image::ToByte(-0.1f), 0);
    // Not a number fails ordinary range comparisons, so it needs an answer of its own: 0.
    EXPECT_EQ(Image::ToByte(std::nanf("")), 0);
    EXPECT_EQ(Image::ToByte(1.5f), 255);
}

namespace {
// 8 x 8 opaque white but for texel (0, 0), clear, and (7, 3), white at alpha 200.
std::shared_ptr<Texture> MostlyWhite(Texture::Filter filter = Texture::Filter::Linear,
                                     Texture::Wrap wrap = Texture::Wrap::Clamp) {
    std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    std::fill_n(rgba.begin(), 4, 0);
    // Texel (7, 3) is number 31, so its alpha is byte 127.
    rgba[(3 * 8 + 7) * 4 + 3] = 200;
    return Texture::FromPixels(8, 8, std::move(rgba), filter, wrap);
}

// One case: the part in texture coordinates, written as texels over 8, and whether it counts as
// opaque white. The name becomes the test's suffix.
struct WhitePart {
    const char* name;
    Rect uv;
    bool white;
};

class OpaqueWhitePart : public testing::TestWithParam<WhitePart> {};
}  // namespace

// A part is white when no texel a filter may read for it is anything else:
// a texel one beyond the part's edge counts, as the filter blends it in.
TEST_P(OpaqueWhitePart, CountsEveryTexelTheFilterMayRead) {
    EXPECT_EQ(MostlyWhite()->IsOpaqueWhite(GetParam().uv), GetParam().white);
}

// The filter's reach decides each case. Texel 5 alone reads up to column 6, still white; texels 5
// and 6 read column 7 and so the dim (7, 3). A part from (1, 1) reads back to (0, 0). At the top,
// row 8 clamps to row 7. The mirrored part runs from 6 back to 2 and covers the same texels as the
// middle one.
INSTANTIATE_TEST_SUITE_P(
    Parts, OpaqueWhitePart,
    testing::Values(WhitePart{"Middle", {2 / 8.f, 2 / 8.f, 4 / 8.f, 4 / 8.f}, true},
                    WhitePart{"StopsATexelShortOfTheDimOne", {5 / 8.f, 2 / 8.f, 1 / 8.f, 2 / 8.f}, true},
                    WhitePart{"ReachesTheDimOne", {5 / 8.f, 2 / 8.f, 2 / 8.f, 2 / 8.f}, false},
                    WhitePart{"NextToTheClearCorner", {1 / 8.f, 1 / 8.f, 2 / 8.f, 2 / 8.f}, false},
                    WhitePart{"TopEdgeClamped", {2 / 8.f, 6 / 8.f, 4 / 8.f, 2 / 8.f}, true},
                    WhitePart{"Mirrored", {6 / 8.f, 6 / 8.f, -4 / 8.f, -4 / 8.f}, true},
                    WhitePart{"Whole", {0.f, 0.f, 1.f, 1.f}, false}),
    [](const testing::TestParamInfo<WhitePart>& info) { return std::string(info.param.name); });

// Textures whose white parts a plain quad would not match, and new pixels.
TEST(Texture, OpaqueWhiteOnlyWhereAPlainQuadLooksTheSame) {
    // The very part that passes as TopEdgeClamped, so in the next two checks only the wrap mode or
    // the filter changes the answer.
    const Rect top{2 / 8.f, 6 / 8.f, 4 / 8.f, 2 / 8.f};
    EXPECT_FALSE(MostlyWhite(Texture::Filter::Linear, Texture::Wrap::Repeat)->IsOpaqueWhite(top))
        << "past the edge a repeating texture reads the far side";
    EXPECT_FALSE(MostlyWhite(Texture::Filter::Mipmap)->IsOpaqueWhite(top)) << "smaller levels blend in the rest";
    EXPECT_FALSE(Texture::ForRenderTarget(8, 8)->IsOpaqueWhite(top));
    EXPECT_TRUE(Texture::White()->IsOpaqueWhite({0.f, 0.f, 1.f, 1.f}));

    std::shared_ptr<Texture> t = MostlyWhite();
    // Asks once before the change, so an answer kept from the old pixels would show up below.
    ASSERT_TRUE(t->IsOpaqueWhite(top));
    std::vector<uint8_t> rgba = t->pixels();
    // Takes the green out of texel (4, 7), which lies inside the part; alpha stays 255, so colour
    // has to count too.
    rgba[(7 * 8 + 4) * 4 + 1] = 0;
    t->SetPixels(8, 8, std::move(rgba));
    EXPECT_FALSE(t->IsOpaqueWhite(top)) << "new pixels are looked at anew";
}
