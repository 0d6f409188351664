/*
 * Works out the rectangles of widgets from anchor, pivot, offset and scale, and compares them with
 * values computed by hand. Most tests place widgets on the fixture's 800 x 480 canvas, with y
 * running up. The last group changes the screen size instead and checks how the canvas scales to
 * fit it.
 */
#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiText.h"

namespace {

class Layout : public test::UiFixture {};

TEST_F(Layout, AnchorPivotAndOffsetPlaceTheRectangle) {
    eng::GameObject* o = eng::GameObject::Create("corner", canvas);
    auto* w = o->AddComponent<eng::UiImage>();
    w->size = {100, 50};
    w->anchor = {1.f, 1.f};  // top-right corner of the canvas
    w->pivot = {1.f, 1.f};
    o->transform.localPosition = {-10, -20, 0};
    eng::Rect r = w->CanvasRect();
    // The pivot is the widget's own top-right corner, put 10 left of and 20 below that of the
    // canvas: 800 - 10 - 100 = 690 and 480 - 20 - 50 = 410.
    EXPECT_FLOAT_EQ(r.x, 690.f);
    EXPECT_FLOAT_EQ(r.y, 410.f);
    EXPECT_FLOAT_EQ(r.width, 100.f);
}

TEST_F(Layout, ParentScaleScalesChildrenAndTheirOffsets) {
    eng::GameObject* parent = Panel("parent", {400, 240}, {200, 200});
    parent->transform.localScale = {2.f, 0.5f, 1.f};
    eng::GameObject* child = Panel("child", {10, 10}, {20, 20}, parent);
    eng::Rect r = child->GetComponent<eng::UiImage>()->CanvasRect();
    // The offset of 10 doubles to 20 and the width of 20 to 40, of which half lies left of the
    // centre. In y both halve: offset 5, height 10, half of it 5.
    EXPECT_FLOAT_EQ(r.x, 400.f + 20.f - 20.f);
    EXPECT_FLOAT_EQ(r.y, 240.f + 5.f - 5.f);
    EXPECT_FLOAT_EQ(r.width, 40.f);
    EXPECT_FLOAT_EQ(r.height, 10.f);
}

TEST_F(Layout, PlainObjectsBetweenWidgetsPassTheRectangleOn) {
    eng::GameObject* parent = Panel("parent", {400, 240}, {200, 200});
    eng::GameObject* group = eng::GameObject::Create("group", parent);
    group->transform.localPosition = {30, 0, 0};
    eng::GameObject* child = Panel("child", {0, 0}, {20, 20}, group);
    // The group has no widget, yet its offset counts: 400 + 30, less half the child's width, 10.
    EXPECT_FLOAT_EQ(child->GetComponent<eng::UiImage>()->CanvasRect().x, 420.f);
}

TEST_F(Layout, NativeSizeIsTheTexturesPixelSize) {
    auto* image = Panel("icon", {100, 100}, {10, 10})->GetComponent<eng::UiImage>();
    image->SetNativeSize();  // no texture: unchanged
    EXPECT_EQ(image->size, glm::vec2(10, 10));
    image->texture = eng::Texture::FromPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255));
    image->SetNativeSize();
    EXPECT_EQ(image->size, glm::vec2(64, 32));
}

struct ScreenCase {
    int width, height;
    float canvasWidth, canvasHeight, pixelsPerUnit;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
// Uses WithParamInterface because the fixture already is a test class, and TestWithParam would
// bring in a second testing::Test base.
class CanvasScale : public test::UiFixture, public testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScale, ReferenceBoxFitsTheWindow) {
    const ScreenCase& c = GetParam();
    // Set before the canvas is asked, since its scale and size follow from these two.
    eng::Screen::width = c.width;
    eng::Screen::height = c.height;
    EXPECT_FLOAT_EQ(eng::UiCanvas::ScaleFactor(), c.pixelsPerUnit);
    EXPECT_FLOAT_EQ(eng::UiCanvas::Size().x, c.canvasWidth);
    EXPECT_FLOAT_EQ(eng::UiCanvas::Size().y, c.canvasHeight);
    // A widget pinned to the right edge stays there on every shape.
    eng::GameObject* o = eng::GameObject::Create("right", canvas);
    auto* w = o->AddComponent<eng::UiImage>();
    // With anchor and pivot both on the right edge and no offset, the widget's right side is the
    // canvas's, whatever its width.
    w->anchor = {1.f, 0.5f};
    w->pivot = {1.f, 0.5f};
    EXPECT_FLOAT_EQ(w->ScreenRect().xMax(), static_cast<float>(c.width));
    auto* text = o->AddComponent<eng::UiText>();
    text->fontSize = 20.f;
    // Text is rasterised in whole screen pixels: 20 units at scale 1.28 are 25.6, so 26.
    EXPECT_EQ(text->pixelSize(), static_cast<int>(std::lround(20.f * c.pixelsPerUnit)));
}

// The scale is the smaller of width / 800 and height / 480, so the whole 800 x 480 box stays
// visible. 1280 x 720 gives 1.6 and 1.5, so 1.5, and the canvas grows wider than 800. 640 x 480
// gives 0.8 and 1, so 0.8, and it grows to 600 high.
INSTANTIATE_TEST_SUITE_P(Shapes, CanvasScale,
                         testing::Values(ScreenCase{800, 480, 800.f, 480.f, 1.f},
                                         ScreenCase{1280, 720, 1280.f / 1.5f, 480.f, 1.5f},
                                         ScreenCase{2400, 1080, 2400.f / 2.25f, 480.f, 2.25f},
                                         // Narrower than 5:3: the reference width fits, the height grows.
                                         ScreenCase{640, 480, 800.f, 600.f, 0.8f},
                                         ScreenCase{1024, 768, 800.f, 600.f, 1.28f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
