// The main menu's tumbling balls and the render textures that carry a
// camera's picture onto a screen.
#include <gtest/gtest.h>

#include "MenuTapDriver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UiRawImage.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/RenderTextureRef.h"
#include "game/menus/RenderTextureUITexture.h"
#include "game/menus/tennisRotate.h"
#include "support/Frames.h"

namespace game {
namespace {

// The parameter is a screen size in pixels, so the whole test runs once for each size.
class MenuBalls : public test::MenuTapDriver, public testing::WithParamInterface<glm::ivec2> {};

// On any screen each ball stands where its camera sees its point of the
// 800 x 480 screen, scaled, with its backdrop straight behind it, and turns
// steadily about its own axis.
TEST_P(MenuBalls, StandAtTheirScreenPointsAndTumble) {
    // The size is set before the menu opens, because the render target's width and the balls'
    // places are checked against it.
    eng::Screen::width = GetParam().x;
    eng::Screen::height = GetParam().y;
    OpenMenu();
    test::RunFrames(2);
    // At 1280 x 720 the scale is 1.6 across and 1.5 up, so a point at (100, 100) is expected at
    // (160, 150).
    const glm::vec2 scale{GetParam().x / 800.f, GetParam().y / 480.f};
    const glm::vec3 points[] = {tennisRotate::tennisScreenPoint1, tennisRotate::tennisScreenPoint2,
                                tennisRotate::tennisScreenPoint3};
    // Ball names count from 1 and the array from 0, hence the n - 1 below. Each pass runs another
    // second, so later balls are checked after they have tumbled for longer.
    for (int n = 1; n <= 3; ++n) {
        eng::GameObject* o = eng::World::Instance().Find("UI_Control/MainMenu/BallStage/Ball" + std::to_string(n));
        ASSERT_NE(o, nullptr);
        auto* ball = o->GetComponent<tennisRotate>();
        ASSERT_NE(ball->cam->targetTexture, nullptr);
        EXPECT_EQ(ball->cam->targetTexture->width(), GetParam().x);
        const glm::vec3 seen = ball->cam->WorldToScreenPoint(o->transform.position());
        EXPECT_NEAR(seen.x, points[n - 1].x * scale.x, 0.05f);
        EXPECT_NEAR(seen.y, points[n - 1].y * scale.y, 0.05f);
        // Depth is compared unscaled: the screen's size must not bring a ball nearer or push it
        // away.
        EXPECT_NEAR(seen.z, tennisRotate::kDepth, 1e-3f);
        EXPECT_NEAR(glm::length(ball->runDirection), 1.f, 1e-5f);
        const glm::vec3 behind = ball->plane->transform.position();
        EXPECT_FLOAT_EQ(behind.x, o->transform.position().x);
        EXPECT_FLOAT_EQ(behind.y, o->transform.position().y);
        EXPECT_LT(behind.z, o->transform.position().z);

        // The inverse of the old rotation times the new one leaves just the turn made in between.
        // Its angle is the same whatever the axis, and over one second it equals the speed in
        // degrees per second.
        const glm::quat before = o->transform.rotation();
        test::RunSeconds(1.0);
        const float turned = glm::degrees(glm::angle(glm::inverse(before) * o->transform.rotation()));
        EXPECT_NEAR(turned, ball->runspeed, 1.5f) << "ball " << n;
    }
    auto* picture = eng::World::Instance().Find("UI_Control/MainMenu/BallStage")->GetComponent<eng::UiRawImage>();
    EXPECT_EQ(picture->texture, eng::World::Instance()
                                    .Find("UI_Control/MainMenu/BallStage/BallCamera")
                                    ->GetComponent<eng::Camera>()
                                    ->targetTexture->texture());
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuBalls, testing::Values(glm::ivec2{800, 480}, glm::ivec2{1280, 720}));

TEST(MenuBall, AnotherPointNumberStandsOnTheCameraAxis) {
    GlobalDefine::Init();
    eng::GameObject* o = eng::GameObject::Create("ball");
    auto* ball = o->AddComponent<tennisRotate>();
    // The menu's balls are numbered 1 to 3, so 4 is a number without a screen point of its own.
    ball->currentNum = 4;
    EXPECT_EQ(ball->ScreenPoint(), glm::vec3(0.f, 0.f, tennisRotate::kDepth));
}

TEST(RenderTexture, MadeOnWakeWhenOnAndSharedWithTheCameraAndThePicture) {
    eng::GameObject* off = eng::GameObject::Create("off");
    // The object is inactive while the component is added and set up, so waking waits for
    // SetActive(true) and sees these values.
    off->SetActive(false);
    auto* none = off->AddComponent<RenderTextureRef>();
    none->on = false;
    off->SetActive(true);
    EXPECT_EQ(none->renderTexture, nullptr);

    eng::GameObject* eye = eng::GameObject::Create("eye");
    eye->SetActive(false);
    auto* camera = eye->AddComponent<eng::Camera>();
    auto* picture = eng::GameObject::Create("picture")->AddComponent<eng::UiRawImage>();
    auto* target = eye->AddComponent<RenderTextureUITexture>();
    target->width = 64;
    target->height = 32;
    target->renderCamera = camera;
    target->uiTexture = picture;
    eye->SetActive(true);
    ASSERT_NE(target->renderTexture, nullptr);
    EXPECT_EQ(target->renderTexture->width(), 64);
    // The test sets no depth, so 16 is what the component gives unasked.
    EXPECT_EQ(target->renderTexture->depthBits(), 16);
    EXPECT_EQ(camera->targetTexture, target->renderTexture);
    EXPECT_EQ(picture->texture, target->renderTexture->texture());

    // A weak pointer doesn't keep the target alive, so it expires only when the last owner lets
    // go. The picture sits on another object that outlives the eye, so its texture is released by
    // hand.
    const std::weak_ptr<eng::RenderTarget> made = target->renderTexture;
    eng::Destroy(eye);
    picture->texture.reset();
    test::RunFrames(1);
    EXPECT_TRUE(made.expired());
}

}  // namespace
}  // namespace game
