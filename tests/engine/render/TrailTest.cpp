/*
 * Flies a ball across a black screen and checks where its magenta trail shows and where it does
 * not. The fixture sets up camera, ball and trail; Fly moves the ball and draws each step, and At
 * reads a pixel on the line of flight. The last test needs no picture and reads the trail's stored
 * points instead.
 */
#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;

namespace {
const glm::vec4 kMagenta(1, 0, 1, 1), kBlack(0, 0, 0, 1);
}

class Trail : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        camera = MakeCamera({0.f, 0.f, -5.f});
        camera->clearFlags = Camera::Clear::SolidColor;
        camera->backgroundColor = kBlack;
        ball = GameObject::Create("ball");
        ball->transform.localPosition = {-2.f, 0.f, 0.f};
        trail = ball->AddComponent<TrailRenderer>();
        // At 60 frames a second this is 30 frames, or about 3 m of flight.
        trail->time = 0.5f;
        // Equal ends in width and colour make a probe's result independent of the age of the
        // ribbon there.
        trail->startWidth = trail->endWidth = 0.4f;
        trail->startColor = trail->endColor = kMagenta;
    }
    // Moves the ball 0.1 m to the right per frame.
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moves before drawing, so the first frame shows the ball at -1.9, not at -2.
            ball->transform.localPosition.x += 0.1f;
            Draw();
        }
    }
    glm::vec4 At(float x) { return Pixel(camera->WorldToScreenPoint({x, 0.f, 0.f})); }
    Camera* camera = nullptr;
    GameObject* ball = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(Trail, RibbonCoversThePathOfTheLastLifetime) {
    Fly(20);  // from -1.9 to 0.0 in a third of a second
    EXPECT_TRUE(test::SameColor(At(-1.0f), kMagenta));
    EXPECT_TRUE(test::SameColor(At(-0.2f), kMagenta));
    EXPECT_TRUE(test::SameColor(At(1.0f), kBlack));  // ahead of the ball
    EXPECT_TRUE(test::SameColor(Pixel(camera->WorldToScreenPoint({-1.f, 0.5f, 0.f})), kBlack));  // beyond its width
}

TEST_F(Trail, OldPointsExpireAndAStillObjectLeavesNothing) {
    Fly(40);
    // The ball is at 2.0 now, and half a second reaches back only to about -1.0.
    EXPECT_TRUE(test::SameColor(At(-1.8f), kBlack));  // older than half a second
    EXPECT_TRUE(test::SameColor(At(1.5f), kMagenta));
    // 40 frames last two thirds of a second, longer than the lifetime, so the points of the flight
    // run out.
    for (int i = 0; i < 40; ++i) Draw();
    // A ribbon needs two points; a single one may remain without anything being drawn.
    EXPECT_LT(trail->positionCount(), 2);
    EXPECT_TRUE(test::SameColor(At(1.5f), kBlack));
}

TEST_F(Trail, FreezesWhenTimeStops) {
    Fly(10);
    Time::SetTimeScale(0.f);
    const int before = trail->positionCount();
    // A full second of frames, twice the lifetime: the points would be gone if they aged in real
    // time.
    for (int i = 0; i < 60; ++i) Draw();
    EXPECT_EQ(trail->positionCount(), before);
    EXPECT_TRUE(test::SameColor(At(-1.5f), kMagenta));
}

TEST_F(Trail, ClearAndSwappedMaterial) {
    Fly(10);
    trail->Clear();
    // The screen still holds the last picture, so it must be drawn anew before the probe. The ball
    // stands still, and no new ribbon forms.
    Draw();
    EXPECT_TRUE(test::SameColor(At(-1.5f), kBlack));
    auto green = Unlit(glm::vec4(0, 1, 0, 1));  // single-sided: the ribbon still faces the camera
    green->blend = Material::Blend::Alpha;
    trail->material = green;
    // White lets the green of the material through unchanged.
    trail->startColor = trail->endColor = glm::vec4(1.f);
    Fly(10);
    EXPECT_TRUE(test::SameColor(At(-0.5f), glm::vec4(0, 1, 0, 1)));
}

TEST(TrailPoints, RingKeepsTheNewestWhenFull) {
    auto* ball = GameObject::Create("ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    // Long enough that points are dropped for lack of room and not for age.
    trail->time = 100.f;
    for (int i = 0; i < TrailRenderer::kMaxPoints + 10; ++i) {
        ball->transform.localPosition.x = static_cast<float>(i);
        test::RunFrames(1);
    }
    EXPECT_EQ(trail->positionCount(), TrailRenderer::kMaxPoints);
    // Index 0 is the newest point. x is the frame number, so the last of the kMaxPoints + 10
    // frames gives kMaxPoints + 9, and the oldest kept is 10, after 0 to 9 were overwritten.
    EXPECT_EQ(trail->GetPosition(0).x, TrailRenderer::kMaxPoints + 9.f);
    EXPECT_EQ(trail->GetPosition(TrailRenderer::kMaxPoints - 1).x, 10.f);
}
