#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;

// A small venue: sky behind, a lit floor, a red box, a textured sign and a
// ball with a trail; each checked where it must show and where it must not.
class SceneRender : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        camera = MakeCamera({0.f, 3.f, -8.f}, {0.f, 0.5f, 0.f});
        floor = MakeRenderer("floor", MeshBuilder::Plane(20.f, 20.f), Material::Make(glm::vec4(0.2f, 0.6f, 0.3f, 1.f)));
        box = MakeRenderer("box", MeshBuilder::Box({1.f, 1.f, 1.f}), Unlit(glm::vec4(0.9f, 0.1f, 0.1f, 1.f)),
                           {-2.f, 0.5f, 0.f});
        Image sign(2, 1);
        sign.Set(0, 0, glm::vec4(1.f, 1.f, 0.f, 1.f));
        sign.Set(1, 0, glm::vec4(0.f, 1.f, 1.f, 1.f));
        quad = MakeRenderer("sign", MeshBuilder::Quad(2.f, 1.f),
                            Unlit(glm::vec4(1.f)), {2.f, 1.f, 0.f});
        quad->material()->mainTexture = Texture::FromImage(sign, Texture::Filter::Nearest);
        ball = GameObject::Create("ball");
        ball->transform.localPosition = {-1.f, 2.5f, 0.f};
        ball->AddComponent<MeshRenderer>(MeshBuilder::Sphere(0.1f), Unlit(glm::vec4(0.8f, 1.f, 0.2f, 1.f)));
        trail = ball->AddComponent<TrailRenderer>();
        trail->startWidth = trail->endWidth = 0.3f;
        trail->startColor = trail->endColor = glm::vec4(1.f, 0.f, 1.f, 1.f);
        trail->time = 10.f;
    }
    Camera* camera = nullptr;
    MeshRenderer* floor = nullptr;
    MeshRenderer* box = nullptr;
    MeshRenderer* quad = nullptr;
    GameObject* ball = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(SceneRender, EachThingShowsWhereTheCameraPutsIt) {
    for (int i = 0; i <= 20; ++i) {
        ball->transform.localPosition = {-1.f + 0.1f * i, 2.5f, 0.f};
        Draw();
    }
    test::Png png;
    ASSERT_TRUE(test::Png::CaptureScreen(png));
    auto at = [&](const glm::vec3& world) { return png.At(camera->WorldToScreenPoint(world)); };
    EXPECT_TRUE(test::SameColor(at({-2.f, 0.5f, -0.5f}), {0.9f, 0.1f, 0.1f, 1.f}));  // box
    EXPECT_TRUE(test::SameColor(at({1.5f, 1.f, 0.f}), {1.f, 1.f, 0.f, 1.f}));         // sign, left texel
    EXPECT_TRUE(test::SameColor(at({2.5f, 1.f, 0.f}), {0.f, 1.f, 1.f, 1.f}));         // sign, right texel
    EXPECT_TRUE(test::SameColor(at({1.f, 2.5f, 0.f}), {0.8f, 1.f, 0.2f, 1.f}));       // ball
    EXPECT_TRUE(test::SameColor(at({0.f, 2.5f, 0.f}), {1.f, 0.f, 1.f, 1.f}));         // trail behind it
    EXPECT_FALSE(test::SameColor(at({0.f, 3.f, 0.f}), {1.f, 0.f, 1.f, 1.f}));         // not above it
    // Floor in front, lit: green dominates.
    glm::vec4 ground = at({0.f, 0.f, -3.f});
    EXPECT_GT(ground.g, ground.r + 0.2f);
    EXPECT_GT(ground.g, ground.b + 0.2f);
    // The top row is sky: bluer than the horizon, none of the scene.
    glm::vec4 sky = png.At({kWidth / 2.f, kHeight - 1.f, 0.f});
    EXPECT_GT(sky.b, sky.r + 0.1f);
    EXPECT_LT(sky.r, RenderSettings::skyHorizonColor.r);
    EXPECT_GT(RenderSystem::Instance().lastFrame().drawCalls, 0);
}

TEST_F(SceneRender, HiddenObjectsAndDisabledRenderersDrawNothing) {
    box->gameObject().SetActive(false);
    quad->SetEnabled(false);
    Draw();
    EXPECT_FALSE(test::SameColor(Pixel(camera->WorldToScreenPoint({-2.f, 0.5f, -0.5f})), {0.9f, 0.1f, 0.1f, 1.f}));
    EXPECT_FALSE(test::SameColor(Pixel(camera->WorldToScreenPoint({1.5f, 1.f, 0.f})), {1.f, 1.f, 0.f, 1.f}));
}

TEST_F(SceneRender, ObjectsOutsideTheViewCostNoDrawCall) {
    Draw();
    const int before = RenderSystem::Instance().lastFrame().drawCalls;
    box->transform().localPosition = {0.f, 0.5f, -20.f};  // behind the camera
    Draw();
    EXPECT_EQ(RenderSystem::Instance().lastFrame().drawCalls, before - 1);
}

TEST_F(SceneRender, NoCameraShowsTheBackdropColour) {
    Destroy(&camera->gameObject());
    Draw();  // the camera goes at the end of this frame
    Draw();
    EXPECT_TRUE(test::SameColor(Pixel(kWidth / 2, kHeight / 2), glm::vec4(RenderSettings::skyHorizonColor, 1.f)));
}
