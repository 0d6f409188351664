#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

using namespace eng;

namespace {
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
    EXPECT_NEAR(ahead.z, 10.f, 1e-4f);
    // Local x is to the camera's right, y up; screen y grows upwards.
    EXPECT_GT(c->WorldToScreenPoint({1.f, 1.f, 10.f}).x, 400.f);
    EXPECT_GT(c->WorldToScreenPoint({0.f, 2.f, 10.f}).y, 240.f);
    // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
    float top = 10.f * std::tan(glm::radians(30.f));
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
        EXPECT_NEAR(back.z, s.z, 1e-3f * s.z);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, ScreenRoundTrip,
                         testing::Values(Placement{glm::vec3(0.f, 1.f, 0.f), glm::vec3(0.f), false},
                                         Placement{glm::vec3(0.f, 7.f, 30.f), glm::vec3(20.f, 180.f, 0.f), false},
                                         Placement{glm::vec3(-3.f, 2.f, 5.f), glm::vec3(-10.f, 45.f, 5.f), false},
                                         Placement{glm::vec3(1.f, 2.f, 3.f), glm::vec3(30.f, 60.f, 0.f), true}));

TEST(Camera, ScreenSizeIsTheTargetsWhenItHasOne) {
    Screen::width = 800;
    Screen::height = 480;
    Camera* c = CameraAt({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    c->targetTexture = std::make_shared<RenderTarget>(256, 128);
    EXPECT_EQ(c->pixelWidth(), 256);
    EXPECT_NEAR(c->WorldToScreenPoint({0.f, 0.f, 3.f}).x, 128.f, 1e-3f);
}

TEST(Camera, RayThroughTheCentreIsTheForwardAxis) {
    Camera* c = CameraAt({0.f, 5.f, 0.f}, {90.f, 0.f, 0.f});  // looking straight down
    glm::vec3 origin, direction;
    c->ScreenPointToRay({Screen::width / 2.f, Screen::height / 2.f}, origin, direction);
    EXPECT_NEAR(direction.y, -1.f, 1e-4f);
    EXPECT_NEAR(origin.y, 5.f - c->nearClipPlane, 1e-4f);
}

TEST(Camera, MainIsTheTaggedOneElseTheFirstOnScreen) {
    Camera* toTarget = CameraAt({}, {});
    toTarget->targetTexture = std::make_shared<RenderTarget>(8, 8);
    Camera* first = CameraAt({}, {});
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = CameraAt({}, {});
    tagged->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
}
