#include <functional>

#include "RenderFixture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {
const glm::vec4 kGreen(0, 1, 0, 1), kGrey(0.5f, 0.5f, 0.5f, 1.f), kRed(1, 0, 0, 1);

// Draws after the 3D pass, as the UI does.
struct OverlaySystem : EngineSystem {
    int order() const override { return 100; }
    void OnRender() override {
        SpriteBatch::Begin(GlDevice::width(), GlDevice::height());
        if (draw) draw();
        SpriteBatch::End();
    }
    std::function<void()> draw;
};
}  // namespace

class Overlay : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        World::Instance().AddSystem(&overlay);
    }
    void TearDown() override { World::Instance().RemoveSystem(&overlay); }
    OverlaySystem overlay;
};

// The store's preview: a camera draws a figure on its own layer into a target,
// the main camera does not see that layer, and the UI shows the target.
TEST_F(Overlay, TargetDrawnByItsCameraAndShownAsAnImage) {
    auto target = std::make_shared<RenderTarget>(32, 32);
    auto* preview = MakeRenderer("preview figure", MeshBuilder::Box({1.f, 1.f, 1.f}), Unlit(kGreen), {100.f, 0.f, 0.f});
    preview->layer = 5;
    Camera* previewCamera = MakeCamera({100.f, 0.f, -3.f}, {100.f, 0.f, 0.f});
    previewCamera->gameObject().tag = "Untagged";
    previewCamera->targetTexture = target;
    previewCamera->cullingMask = 1u << 5;
    previewCamera->clearFlags = Camera::Clear::SolidColor;
    previewCamera->backgroundColor = kGrey;

    Camera* main = MakeCamera({100.f, 0.f, -3.f}, {100.f, 0.f, 0.f});
    main->cullingMask = ~(1u << 5);
    main->clearFlags = Camera::Clear::SolidColor;
    main->backgroundColor = glm::vec4(0, 0, 1, 1);
    overlay.draw = [&] { SpriteBatch::Draw(target->texture().get(), Rect{0.f, 0.f, 40.f, 40.f}); };
    Draw();

    std::vector<uint8_t> pixels;
    ASSERT_TRUE(target->ReadPixels(pixels));
    const size_t centre = (16 * 32 + 16) * 4;
    EXPECT_EQ(pixels[centre + 1], 255);
    EXPECT_NEAR(pixels[0], 128, 1);  // corner: the preview's background
    // Main view: the layer-5 box is not drawn.
    EXPECT_TRUE(test::SameColor(Pixel(kWidth / 2, kHeight / 2), glm::vec4(0, 0, 1, 1)));
    // The image in the corner shows the target: box in its middle, background at its edge.
    EXPECT_TRUE(test::SameColor(Pixel(20, 20), kGreen));
    EXPECT_TRUE(test::SameColor(Pixel(1, 1), kGrey));
}

TEST_F(Overlay, QuadsLandInPixelsFromTheBottomLeftAndClip) {
    MakeCamera({0.f, 0.f, -3.f})->clearFlags = Camera::Clear::SolidColor;
    const Rect clip{0.f, 0.f, 50.f, 200.f};
    overlay.draw = [&] {
        SpriteBatch::Draw(nullptr, Rect{10.f, 5.f, 20.f, 10.f}, kRed);
        SpriteBatch::Draw(nullptr, Rect{10.f, 50.f, 20.f, 10.f}, glm::vec4(1.f, 0.f, 0.f, 0.5f));
        SpriteBatch::SetClip(&clip);
        SpriteBatch::Draw(nullptr, Rect{40.f, 70.f, 20.f, 10.f}, kGreen);
        SpriteBatch::SetClip(nullptr);
    };
    Draw();
    EXPECT_TRUE(test::SameColor(Pixel(15, 8), kRed));
    EXPECT_FALSE(test::SameColor(Pixel(15, 20), kRed));
    // Half-transparent red over the background's blue-grey.
    glm::vec4 background = Pixel(100, 20);
    glm::vec4 blended = Pixel(15, 55);
    EXPECT_NEAR(blended.r, 0.5f + 0.5f * background.r, 0.02f);
    EXPECT_TRUE(test::SameColor(Pixel(45, 75), kGreen));
    EXPECT_FALSE(test::SameColor(Pixel(55, 75), kGreen));
}

TEST_F(Overlay, OneTextureMeansOneDrawCall) {
    MakeCamera({0.f, 0.f, -3.f});
    int calls = -1;
    overlay.draw = [&] {
        for (int i = 0; i < 300; ++i) SpriteBatch::Draw(nullptr, Rect{float(i % 100), float(i / 100), 1.f, 1.f});
        SpriteBatch::Draw(Texture::BlobShadow().get(), Rect{0.f, 0.f, 8.f, 8.f});
        SpriteBatch::End();
        calls = SpriteBatch::drawCalls();
    };
    Draw();
    EXPECT_EQ(calls, 2);
}

// A camera whose target clears to transparent black keeps in the target's
// texture where it drew: every texel it touched lies in the area, which is a
// small part of the target. Any other clear, or a thing reaching behind the
// eye, leaves the whole texture in question.
TEST_F(Overlay, TargetClearedToTransparentKnowsWhereItsCameraDrew) {
    auto target = std::make_shared<RenderTarget>(96, 64);
    Camera* camera = MakeCamera({100.f, 0.f, -6.f}, {100.f, 0.f, 0.f});
    camera->targetTexture = target;
    camera->clearFlags = Camera::Clear::SolidColor;
    camera->backgroundColor = glm::vec4(0.f);
    MakeRenderer("left", MeshBuilder::Box({0.5f, 0.5f, 0.5f}), Unlit(kGreen), {101.5f, 0.5f, 0.f});
    MakeRenderer("right", MeshBuilder::Sphere(0.3f, 12, 8), Unlit(kRed), {98.f, -0.8f, 0.f});
    Draw();

    const CoveredArea& area = target->texture()->drawnArea();
    ASSERT_FALSE(area.whole());
    EXPECT_EQ(area.count(), 2);
    int covered = 0;
    for (int i = 0; i < area.count(); ++i) {
        const CoveredArea::Box& b = area.box(i);
        covered += (b.x1 - b.x0) * (b.y1 - b.y0);
    }
    EXPECT_LT(covered, 96 * 64 / 4);
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(target->ReadPixels(pixels));
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            const uint8_t* p = &pixels[(y * 96 + x) * 4];
            if (!(p[0] | p[1] | p[2] | p[3])) continue;
            ++drawn;
            bool inside = false;
            for (int i = 0; i < area.count(); ++i) {
                const CoveredArea::Box& b = area.box(i);
                inside |= x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
            }
            EXPECT_TRUE(inside) << x << ", " << y;
        }
    EXPECT_GT(drawn, 20);

    camera->backgroundColor = glm::vec4(0.f, 0.f, 0.f, 0.5f);
    Draw();
    EXPECT_TRUE(area.whole()) << "a clear that is not transparent black";

    camera->backgroundColor = glm::vec4(0.f);
    MakeRenderer("through the eye", MeshBuilder::Box({0.2f, 0.2f, 20.f}), Unlit(kGrey), {100.f, 0.f, -6.f});
    Draw();
    EXPECT_TRUE(area.whole()) << "a thing reaching behind the eye";
}
