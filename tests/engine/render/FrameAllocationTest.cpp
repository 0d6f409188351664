#include <atomic>
#include <cstdlib>
#include <new>

#include "RenderFixture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TrailRenderer.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<int> gAllocations{0};
}  // namespace

// Every plain form of new and delete goes through malloc and free, counted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (gCounting) ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
// GCC cannot see that these pair with the operator new above once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

    gAllocations = 0;
    gCounting = true;
    test::RunFrames(30);
    gCounting = false;
    World::Instance().RemoveSystem(&hud);
    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_GT(RenderSystem::Instance().lastFrame().drawCalls, 2);
}
