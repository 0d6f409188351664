#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiTexture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiRectMask.h"
#include "engine/ui/UiText.h"
#include "support/Frames.h"
#include "support/FramePicture.h"

namespace {

// A screen drawn offscreen and read back: text in two sizes, images, a
// button with a label, legacy GUI and the full-width colon, checked at known pixels.
class Picture : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eng::GlDevice::Options options;
        options.offscreen = true;
        if (!eng::GlDevice::Open(options)) GTEST_SKIP() << "no offscreen GL here";
    }
    void TearDown() override {
        eng::GlDevice::Close();
        UiFixture::TearDown();
    }

    eng::UiText* Label(const char* text, float size, glm::vec2 bottomLeft, glm::vec2 box) {
        eng::GameObject* o = eng::GameObject::Create(text, canvas);
        auto* t = o->AddComponent<eng::UiText>();
        t->text = text;
        t->fontSize = size;
        t->alignment = eng::TextAnchor::LowerLeft;
        t->anchor = {0.f, 0.f};
        t->pivot = {0.f, 0.f};
        t->size = box;
        o->transform.localPosition = glm::vec3(bottomLeft, 0.f);
        return t;
    }
    void Read() {
        int w = 0, h = 0;
        ASSERT_TRUE(test::ReadFrame(pixels, w, h, "ui_picture.png"));
        ASSERT_EQ(w, 800);
        ASSERT_EQ(h, 480);
    }
    glm::ivec3 At(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * 800 + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Lit (bright) pixels in a rectangle of the picture.
    int Lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y).r > 128 && At(x, y).g > 128 ? 1 : 0;
        return n;
    }
    std::vector<uint8_t> pixels;
};

TEST_F(Picture, ScreenWithTextImageButtonAndFullWidthColon) {
    auto* background = Panel("background", {400, 240}, {800, 480})->GetComponent<eng::UiImage>();
    background->color = {0.f, 0.f, 0.2f, 1.f};
    auto* image = Panel("image", {150, 150}, {100, 100})->GetComponent<eng::UiImage>();
    image->texture = eng::Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 255, 0, 255}, eng::Texture::Filter::Nearest);
    eng::GameObject* button = Panel("button", {600, 100}, {200, 80});
    button->GetComponent<eng::UiImage>()->color = {0.9f, 0.6f, 0.1f, 1.f};
    button->AddComponent<eng::UiButton>();
    eng::GameObject* caption = eng::GameObject::Create("caption", button);
    auto* label = caption->AddComponent<eng::UiText>();
    label->text = "PLAY";
    label->fontSize = 32;
    label->size = {200, 80};
    label->color = {0.f, 0.f, 0.f, 1.f};
    Label("Baseline", 64, {20, 380}, {500, 90});
    Label("Baseline", 16, {20, 330}, {500, 30});
    Label("\xEF\xBC\x9A", 120, {560, 260}, {150, 150});
    // Legacy GUI over the canvas: grey 0.5 shows the texture as it is, 0.25 at half strength.
    for (float grey : {0.5f, 0.25f}) {
        eng::GameObject* g = eng::GameObject::Create("legacy");
        g->transform.localScale = {0.f, 0.f, 1.f};
        auto* t = g->AddComponent<eng::GuiTexture>();
        t->texture = eng::Texture::White();
        t->color = glm::vec4(grey, grey, grey, 0.5f);
        t->pixelInset = eng::Rect{grey == 0.5f ? 300.f : 360.f, 20.f, 40.f, 40.f};
    }
    // A rounded-panel style image: a 3 x 3 texture, red rim and blue middle, sliced one pixel in.
    auto* sliced = Panel("sliced", {300, 300}, {60, 40})->GetComponent<eng::UiImage>();
    std::vector<uint8_t> rim(9 * 4);
    for (int i = 0; i < 9; ++i) {
        bool middle = i == 4;
        rim[i * 4 + 0] = middle ? 0 : 255, rim[i * 4 + 2] = middle ? 255 : 0, rim[i * 4 + 3] = 255;
    }
    sliced->texture = eng::Texture::FromPixels(3, 3, rim, eng::Texture::Filter::Nearest);
    sliced->sliceBorder = glm::vec4(1.f);
    // A raw image showing what a render target holds.
    eng::RenderTarget target(8, 8);
    ASSERT_TRUE(target.Bind());
    glClearColor(1.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    eng::GameObject* raw = eng::GameObject::Create("raw", canvas);
    auto* rawImage = raw->AddComponent<eng::UiRawImage>();
    rawImage->texture = target.texture();
    rawImage->anchor = {0.f, 0.f};
    rawImage->size = {40, 40};
    raw->transform.localPosition = {420, 300, 0};
    test::RunFrames(1);
    Read();

    EXPECT_EQ(At(300, 300), glm::ivec3(0, 0, 255));
    EXPECT_EQ(At(300, 280), glm::ivec3(255, 0, 0));
    EXPECT_EQ(At(270, 300), glm::ivec3(255, 0, 0));
    EXPECT_EQ(At(271, 300), glm::ivec3(0, 0, 255));
    EXPECT_EQ(At(420, 300), glm::ivec3(255, 0, 255));

    EXPECT_EQ(At(320, 40), glm::ivec3(255, 255, 255));
    EXPECT_NEAR(At(380, 40).r, 128, 2);
    // The image: its texture's left half red, right half green.
    EXPECT_EQ(At(120, 150), glm::ivec3(255, 0, 0));
    EXPECT_EQ(At(180, 150), glm::ivec3(0, 255, 0));
    // The background around it, and the button's face outside its label.
    EXPECT_EQ(At(300, 150), glm::ivec3(0, 0, 51));
    EXPECT_EQ(At(510, 70), glm::ivec3(230, 153, 26));
    // The dark label on the button: some of the middle of the face is covered.
    int dark = 0;
    for (int x = 540; x < 660; ++x) dark += At(x, 100).r < 100 ? 1 : 0;
    EXPECT_GT(dark, 5);
    // Text in two sizes: the large one covers far more pixels than the small one, both on their lines.
    const int large = Lit(20, 380, 520, 470), small = Lit(20, 330, 520, 360);
    EXPECT_GT(small, 80);
    EXPECT_GT(large, 6 * small);
    EXPECT_EQ(Lit(20, 362, 520, 378), 0);
    // The full-width colon: two dots one above the other on one column, nothing between them.
    int column = -1;
    for (int x = 560; x < 710 && column < 0; ++x)
        if (Lit(x, 260, x + 1, 410) > 10) column = x + 3;
    ASSERT_GE(column, 0) << "no colon drawn";
    std::vector<int> runs;
    bool inside = false;
    for (int y = 260; y < 410; ++y) {
        bool lit = Lit(column, y, column + 1, y + 1) > 0;
        if (lit && !inside) runs.push_back(y);
        inside = lit;
    }
    EXPECT_EQ(runs.size(), 2u);
}

// A mask clips what lies under it, in drawing and in touches: a strip of two
// pictures, half of it outside the window, shows and takes taps only inside.
TEST_F(Picture, AMaskClipsTheWidgetsUnderIt) {
    auto* background = Panel("background", {400, 240}, {800, 480})->GetComponent<eng::UiImage>();
    background->color = {0.f, 0.f, 0.2f, 1.f};
    eng::GameObject* window = eng::GameObject::Create("window", canvas);
    auto* mask = window->AddComponent<eng::UiRectMask>();
    mask->anchor = {0.f, 0.f};
    mask->size = {200, 100};
    window->transform.localPosition = {300, 200, 0};  // x 200-400, y 150-250
    eng::GameObject* strip = Panel("strip", {100, 0}, {400, 100}, window);  // x 100-500
    strip->GetComponent<eng::UiImage>()->color = {1.f, 0.f, 0.f, 1.f};
    int taps = 0;
    strip->AddComponent<eng::UiButton>()->AddListener([&taps] { ++taps; });
    eng::GameObject* after = Panel("after", {650, 200}, {100, 100});  // drawn after the mask, unclipped
    after->GetComponent<eng::UiImage>()->color = {0.f, 1.f, 0.f, 1.f};
    test::RunFrames(1);
    Read();
    const auto red = [&](int x, int y) { return At(x, y).r > 200 && At(x, y).g < 50; };
    EXPECT_TRUE(red(210, 200));
    EXPECT_TRUE(red(390, 160));
    for (glm::ivec2 outside : {glm::ivec2{190, 200}, {420, 200}, {480, 200}, {300, 140}, {300, 260}})
        EXPECT_FALSE(red(outside.x, outside.y)) << outside.x << ", " << outside.y;
    EXPECT_GT(At(650, 200).g, 200) << "a later widget is not clipped";
    Tap({450, 200});
    EXPECT_EQ(taps, 0) << "the strip outside the window takes no tap";
    Tap({350, 200});
    EXPECT_EQ(taps, 1);
}

// A raw image of a target that its camera drew only in part draws just those
// parts, and the screen comes out as it does when the whole picture is
// drawn: shown as it is, scaled and mirrored, and under a mask alike.
TEST_F(Picture, APartlyDrawnTargetShowsAsTheWholePictureDoes) {
    for (int i = 0; i < 8; ++i) {  // bands, some see-through, for the picture to be blended over
        auto* band = Panel(("band" + std::to_string(i)).c_str(), {400.f, 30.f + 60.f * i}, {800, 60})
                         ->GetComponent<eng::UiImage>();
        band->color = {0.1f * i, 0.3f, 1.f - 0.1f * i, i % 2 ? 0.6f : 1.f};
    }
    auto target = std::make_shared<eng::RenderTarget>(200, 100);
    eng::GameObject* eye = eng::GameObject::Create("eye");
    eye->transform.localPosition = {100.f, 0.f, -6.f};
    eye->transform.LookAt({100.f, 0.f, 0.f});
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->targetTexture = target;
    camera->clearFlags = eng::Camera::Clear::SolidColor;
    camera->backgroundColor = glm::vec4(0.f);
    eng::GameObject* ball = eng::GameObject::Create("ball");
    ball->transform.localPosition = {102.5f, 0.3f, 0.f};
    ball->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Sphere(1.4f), eng::Material::Make({0.9f, 1.f, 0.2f, 1.f}));
    eng::GameObject* shadow = eng::GameObject::Create("shadow");  // soft edges: texels of every alpha
    shadow->transform.localPosition = {97.f, -0.5f, 0.5f};
    auto blob = eng::Material::MakeBlobShadow(0.7f);
    blob->doubleSided = true;
    shadow->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(3.f, 3.f), blob);

    auto show = [&](const char* name, glm::vec2 bottomLeft, glm::vec2 size, eng::Rect uv, eng::GameObject* parent) {
        eng::GameObject* o = eng::GameObject::Create(name, parent ? parent : canvas);
        auto* image = o->AddComponent<eng::UiRawImage>();
        image->texture = target->texture();
        image->anchor = {0.f, 0.f};
        image->pivot = {0.f, 0.f};
        image->size = size;
        image->uvRect = uv;
        o->transform.localPosition = glm::vec3(bottomLeft, 0.f);
    };
    show("as it is", {20, 20}, {200, 100}, {0.f, 0.f, 1.f, 1.f}, nullptr);
    show("scaled and mirrored", {250, 150}, {343, 171}, {1.f, 0.f, -1.f, 1.f}, nullptr);
    eng::GameObject* window = eng::GameObject::Create("window", canvas);
    auto* mask = window->AddComponent<eng::UiRectMask>();
    mask->anchor = {0.f, 0.f};
    mask->pivot = {0.f, 0.f};
    mask->size = {90, 70};
    window->transform.localPosition = {640, 30, 0};
    show("masked", {-60, -20}, {200, 100}, {0.f, 0.f, 1.f, 1.f}, window);

    test::RunFrames(1);  // the camera draws the target and notes where
    const eng::CoveredArea& drawn = target->texture()->drawnArea();
    ASSERT_FALSE(drawn.whole());
    EXPECT_EQ(drawn.count(), 2);
    camera->SetEnabled(false);  // the target keeps its picture
    test::RunFrames(1);
    Read();
    const std::vector<uint8_t> inParts = pixels;
    target->texture()->drawnArea().SetWhole();
    test::RunFrames(1);
    Read();
    ASSERT_EQ(inParts.size(), pixels.size());
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) differing += inParts[i] != pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
    int ballPixels = 0;  // the pictures are there to compare
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x) ballPixels += At(x, y).g > 100 && At(x, y).g > At(x, y).b + 60 ? 1 : 0;
    EXPECT_GT(ballPixels, 1000);
}

// Every label's glyphs are in the atlas before the frame's first quad is
// painted, so the atlas changes once a frame, not under quads already queued.
TEST_F(Picture, GlyphsAreBakedBeforeAnythingPaints) {
    struct Watcher : eng::UiGraphic {
        void Paint(const eng::Rect&) override { glyphsAtFirstPaint = eng::FontAtlas::Instance().glyphCount(); }
        size_t glyphsAtFirstPaint = 0;
    };
    auto* watcher = eng::GameObject::Create("watcher", canvas)->AddComponent<Watcher>();
    Label("Quick brown fox", 30, {20, 300}, {500, 60});
    Label("jumps over 123", 18, {20, 200}, {500, 60});
    test::RunFrames(1);
    const size_t baked = eng::FontAtlas::Instance().glyphCount();
    EXPECT_GT(baked, 20u);
    EXPECT_EQ(watcher->glyphsAtFirstPaint, baked);
}

}  // namespace
