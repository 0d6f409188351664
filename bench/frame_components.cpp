// Headless frames per second of a scene of 1,000 components that each read
// the first touch and move their object a little, through the real frame loop.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

struct Mover : eng::Component {
    float speed;
    explicit Mover(float s) : speed(s) {}
    void Update() override {
        glm::vec3 p = transform().localPosition;
        if (eng::Input::touchCount() > 0) p.x += eng::Input::GetTouch(0).deltaPosition.x * 1e-3f;
        p.z += speed * (1.f / 60.f);
        if (p.z > 25.f) p.z = 0.f;
        transform().localPosition = p;
    }
};

void BM_FrameOf1000Components(benchmark::State& state) {
    eng::World& world = eng::World::Instance();
    world.Clear();
    const int count = static_cast<int>(state.range(0));
    // Ten roots with a hundred children each, as a scene's objects hang under a few parents.
    for (int r = 0; r < count / 100; ++r) {
        eng::GameObject* root = eng::GameObject::Create("root" + std::to_string(r));
        for (int i = 0; i < 100; ++i)
            eng::GameObject::Create("o", root)->AddComponent<Mover>(1.f + static_cast<float>(i % 7));
    }
    eng::Input::FeedPointerDown(1, {400, 240});
    world.RunFrame(1.f / 60.f);
    float x = 400;
    for (auto _ : state) {
        x = x > 700 ? 100 : x + 3;
        eng::Input::FeedPointerMove(1, {x, 240});
        world.RunFrame(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations());  // items/s = frames per second
    state.counters["components"] = static_cast<double>(count);
    world.Clear();
}
BENCHMARK(BM_FrameOf1000Components)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
