// Cost of one frame of a menu-sized screen: 40 panels, 20 labels and 10
// buttons laid out, hit-tested by a touch and drawn offscreen in batches.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/GlDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace {

// Fills a canvas with a grid of panels, then times frames of the World that holds it, each
// preceded by a pointer move. Panels run 8 to a row, so number 39 lands at x 60 + 7 * 95 = 725, y
// 40 + 4 * 90 = 400. Buttons go on every fourth panel, and these also have labels.
void BuildMenu() {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::UiCanvas>();
    for (int i = 0; i < 40; ++i) {
        eng::GameObject* panel = eng::GameObject::Create("panel" + std::to_string(i), canvas);
        auto* image = panel->AddComponent<eng::UiImage>();
        image->size = {90, 50};
        image->anchor = {0.f, 0.f};
        panel->transform.localPosition = {60.f + (i % 8) * 95.f, 40.f + (i / 8) * 90.f, 0.f};
        if (i % 2 == 0) {
            eng::GameObject* label = eng::GameObject::Create("label", panel);
            auto* text = label->AddComponent<eng::UiText>();
            text->text = "World Tour " + std::to_string(i);
            text->fontSize = 14;
            text->size = {90, 50};
        }
        if (i % 4 == 0) panel->AddComponent<eng::UiButton>();
    }
}

void BM_MenuFrame(benchmark::State& state) {
    eng::GlDevice::Options options;
    options.offscreen = true;
    // A failed open does not end the run: the frames are still timed, and the drawing counter of 0
    // marks a result not to be compared with drawn ones.
    const bool drawing = eng::GlDevice::Open(options);
    BuildMenu();
    eng::World& world = eng::World::Instance();
    world.RunFrame(1.f / 60.f);  // bakes the glyphs
    for (auto _ : state) {
        // Sent inside the loop so that hit-testing is part of the measured time.
        eng::UiSystem::Instance().OnPointer(eng::UiSystem::PointerPhase::Move, {400.f, 240.f});
        world.RunFrame(1.f / 60.f);
    }
    state.counters["drawing"] = drawing ? 1 : 0;
    state.counters["draw_calls"] = eng::SpriteBatch::drawCalls();
    world.Clear();
    eng::GlDevice::Close();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
