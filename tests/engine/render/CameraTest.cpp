/*
 * Checks how a camera maps world points to pixels and back, how it widens its view on narrow
 * screens and which camera counts as the main one. Tests that expect fixed pixel positions first
 * set the static screen size that the projection reads, then place a camera on a new game object.
 * Expected positions follow from the tangent of half the view angle, so they can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

using namespace eng;

namespace {
// The angles are in degrees; 90 about x looks straight down, as the ray test relies on.
Camera* CameraAt(const glm::vec3& position, const glm::vec3& euler) {
    auto* object = GameObject::Create("cam");
    object->transform.localPosition = position;
    object->transform.SetLocalEulerAngles(euler);
    return object->AddComponent<Camera>();
}
}  // namespace

TEST(Camera, PointsAheadRightAndAboveLandWhereTheFrameSays) {
    Screen::width = 800;
    Screen::height = 480;
    Camera* c = CameraAt({0.f, 1.f, 0.f}, {0.f, 0.f, 0.f});
    glm::vec3 ahead = c->WorldToScreenPoint({0.f, 1.f, 10.f});
    EXPECT_NEAR(ahead.x, 400.f, 1e-3f);
    EXPECT_NEAR(ahead.y, 240.f, 1e-3f);
    // z is the distance along the view axis in world units, not a normalized depth.
    EXPECT_NEAR(ahead.z, 10.f, 1e-4f);
    // Local x is to the camera's right, y up; screen y grows upwards.
    EXPECT_GT(c->WorldToScreenPoint({1.f, 1.f, 10.f}).x, 400.f);
    EXPECT_GT(c->WorldToScreenPoint({0.f, 2.f, 10.f}).y, 240.f);
    // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
    float top = 10.f * std::tan(glm::radians(30.f));
    // Half the view height at distance 10 is about 5.77, so a point at y = 6.77 lands on the top
    // edge. This holds for a default field of view of 60 degrees.
    EXPECT_NEAR(c->WorldToScreenPoint({0.f, 1.f + top, 10.f}).y, 480.f, 1e-2f);
}

struct Placement {
    glm::vec3 position, euler;
    bool ortho;
};
void PrintTo(const Placement& c, std::ostream* os) {
    *os << (c.ortho ? "orthographic" : "perspective") << " at " << c.position.x << "," << c.position.y << ","
        << c.position.z;
}
class ScreenRoundTrip : public testing::TestWithParam<Placement> {};

TEST_P(ScreenRoundTrip, ScreenToWorldUndoesWorldToScreen) {
    auto [position, euler, ortho] = GetParam();
    Screen::width = 800;
    Screen::height = 480;
    Camera* c = CameraAt(position, euler);
    c->orthographic = ortho;
    const glm::vec3 screenPoints[] = {{0.f, 0.f, 5.f}, {800.f, 480.f, 20.f}, {123.f, 321.f, 0.5f}, {400.f, 240.f, 60.f}};
    for (const glm::vec3& s : screenPoints) {
        glm::vec3 world = c->ScreenToWorldPoint(s);
        glm::vec3 back = c->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, s.x, 2e-2f);
        EXPECT_NEAR(back.y, s.y, 2e-2f);
        // The tolerance grows with the distance, as float error does: 0.0005 at depth 0.5 and 0.06
        // at depth 60.
        EXPECT_NEAR(back.z, s.z, 1e-3f * s.z);
    }
}

// Rows turned about two or three axes would expose an inverse that undoes the rotations in the
// wrong order. The last row takes the orthographic path, where x and y do not shrink with depth.
INSTANTIATE_TEST_SUITE_P(Placements, ScreenRoundTrip,
                         testing::Values(Placement{glm::vec3(0.f, 1.f, 0.f), glm::vec3(0.f), false},
                                         Placement{glm::vec3(0.f, 7.f, 30.f), glm::vec3(20.f, 180.f, 0.f), false},
                                         Placement{glm::vec3(-3.f, 2.f, 5.f), glm::vec3(-10.f, 45.f, 5.f), false},
                                         Placement{glm::vec3(1.f, 2.f, 3.f), glm::vec3(30.f, 60.f, 0.f), true}));

// With a narrowest shape set, a point on the edge of that shape's view stays on
// the screen's edge however narrow the screen, and a wider screen sees as before.
struct ShapeCase {
    int width, height;
    float expectedFieldOfView;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
class CameraShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(CameraShape, KeepsTheNarrowestShapesWidth) {
    const ShapeCase& c = GetParam();
    Screen::width = c.width;
    Screen::height = c.height;
    Camera* cam = CameraAt({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    cam->fieldOfView = 60.f;
    // Width over height. On a narrower screen the vertical angle grows until the horizontal view
    // is that of 5:3 again.
    cam->minAspect = 5.f / 3.f;
    EXPECT_NEAR(cam->verticalFieldOfView(), c.expectedFieldOfView, 1e-2f);
    // The right edge of the 5:3 view at 60 degrees, 10 m ahead.
    const float edge = 10.f * std::tan(glm::radians(30.f)) * 5.f / 3.f;
    const float x = cam->WorldToScreenPoint({edge, 0.f, 10.f}).x;
    // 1600 x 720 is about 2.22 wide, so the 5:3 edge falls inside the screen and the checks below
    // do not apply. 800 x 480 is exactly 5:3 and goes on to them.
    if (static_cast<float>(c.width) / c.height > 5.f / 3.f) {
        EXPECT_LT(x, static_cast<float>(c.width));
        return;
    }
    EXPECT_NEAR(x, static_cast<float>(c.width), 0.05f);
    glm::vec3 origin, direction;
    cam->ScreenPointToRay({static_cast<float>(c.width), c.height * 0.5f}, origin, direction);
    // Dividing by z compares slopes, so the length of direction does not matter.
    EXPECT_NEAR(direction.x / direction.z, edge / 10.f, 1e-3f) << "touches read the same view that is drawn";
}

// For 640 x 480, tan 30 degrees times 1.25 is about 0.722, which gives a vertical angle of about
// 71.6 degrees.
INSTANTIATE_TEST_SUITE_P(Screens, CameraShape,
                         testing::Values(ShapeCase{800, 480, 60.f}, ShapeCase{1600, 720, 60.f},
                                         ShapeCase{640, 480, 2.f * glm::degrees(std::atan(std::tan(glm::radians(30.f)) *
                                                                                          (5.f / 3.f) / (4.f / 3.f)))}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(Camera, ScreenSizeIsTheTargetsWhenItHasOne) {
    Screen::width = 800;
    Screen::height = 480;
    Camera* c = CameraAt({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    c->targetTexture = std::make_shared<RenderTarget>(256, 128);
    EXPECT_EQ(c->pixelWidth(), 256);
    // The centre of the 256 wide target, not 400 as on the screen.
    EXPECT_NEAR(c->WorldToScreenPoint({0.f, 0.f, 3.f}).x, 128.f, 1e-3f);
}

TEST(Camera, RayThroughTheCentreIsTheForwardAxis) {
    Camera* c = CameraAt({0.f, 5.f, 0.f}, {90.f, 0.f, 0.f});  // looking straight down
    glm::vec3 origin, direction;
    c->ScreenPointToRay({Screen::width / 2.f, Screen::height / 2.f}, origin, direction);
    EXPECT_NEAR(direction.y, -1.f, 1e-4f);
    // The ray starts on the near plane and not at the camera, which here means lower by
    // nearClipPlane.
    EXPECT_NEAR(origin.y, 5.f - c->nearClipPlane, 1e-4f);
}

TEST(Camera, MainIsTheTaggedOneElseTheFirstOnScreen) {
    Camera* toTarget = CameraAt({}, {});
    // Created first, yet passed over because it draws into a texture.
    toTarget->targetTexture = std::make_shared<RenderTarget>(8, 8);
    Camera* first = CameraAt({}, {});
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = CameraAt({}, {});
    tagged->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    // The answer must follow the enabled state: with the tagged camera off, the role falls back to
    // first.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
}
