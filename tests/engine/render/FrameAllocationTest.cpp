/*
 * Draws a small scene with a HUD until it has settled, then counts the allocations made over 30
 * more frames and expects none. Mover keeps the ball and its trail changing, so the counted frames
 * still have new geometry to handle.
 */
#include "RenderFixture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TrailRenderer.h"
#include "support/AllocationCount.h"

using namespace eng;

namespace {
struct Mover : Component {
    void Update() override { transform().localPosition.x += 0.05f; }
};
struct Hud : EngineSystem {
    int order() const override { return 100; }
    void OnRender() override {
        SpriteBatch::Begin(GlDevice::width(), GlDevice::height());
        for (int i = 0; i < 50; ++i) SpriteBatch::Draw(nullptr, Rect{float(i), 0.f, 1.f, 1.f});
        SpriteBatch::End();
    }
};
}  // namespace

class FrameAllocations : public test::RenderTest {};

// Once a scene has drawn its first frames, drawing it (meshes, sky, a moving
// trail, blob shadow and 2D quads) allocates nothing.
TEST_F(FrameAllocations, SteadyFramesAllocateNothing) {
    // The system lives on this stack frame, so it has to be removed before the test returns; no
    // assert that could leave early stands in between.
    Hud hud;
    World::Instance().AddSystem(&hud);
    MakeCamera({0.f, 2.f, -6.f});
    MakeRenderer("floor", MeshBuilder::Plane(10.f, 10.f), Material::Make(glm::vec4(0.3f, 0.6f, 0.3f, 1.f)));
    MakeRenderer("shadow", MeshBuilder::Plane(1.f, 1.f), Material::MakeBlobShadow(), {0.f, 0.01f, 0.f});
    auto* ball = GameObject::Create("ball");
    ball->AddComponent<MeshRenderer>(MeshBuilder::Sphere(0.2f), Material::Make(glm::vec4(1.f)));
    ball->AddComponent<TrailRenderer>()->time = 0.3f;
    ball->AddComponent<Mover>();
    Draw();
    test::RunFrames(30);

    test::StartCountingAllocations();
    test::RunFrames(30);
    // Counting stops before RemoveSystem and the checks, whose own allocations would otherwise be
    // included.
    const int allocations = test::StopCountingAllocations();
    World::Instance().RemoveSystem(&hud);
    EXPECT_EQ(allocations, 0);
    // Guards against a count of zero that came from drawing nothing.
    EXPECT_GT(RenderSystem::Instance().lastFrame().drawCalls, 2);
}
