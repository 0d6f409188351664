// A drawn frame of the main menu left alone, at 800 x 480 offscreen: its wall
// time, and the CPU time the whole process spends on it (the software
// renderer's threads included), shown as the share of a core the menu takes
// at 60 frames a second. Frames end with glFinish, so all of the drawing is
// counted. A window adds the copy to the display on top of this.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "app/GameRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"
#include "game/content/GameContent.h"
#include "game/menus/MenuScene.h"

namespace {

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

void BM_IdleMainMenuFrame(benchmark::State& state) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "baseline_bench_menu_frame";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::ResetAllStatics();
    eng::Log::SetEcho(false);
    eng::Application::dataDir = dataDir.string();
    eng::Prefs::Open(eng::Prefs::DefaultPath());
    eng::GlDevice::Options options;
    options.width = 800;
    options.height = 480;
    options.offscreen = true;
    if (!eng::GlDevice::Open(options)) {
        state.SkipWithError("no offscreen GL ES 3.0");
        return;
    }
    eng::RenderSystem::Instance();
    app::UseDeterministicClock(1);
    game::RegisterGameContent();
    eng::World& world = eng::World::Instance();
    world.LoadSceneNow(game::MenuScene::kName);
    for (int i = 0; i < 120; ++i) world.RunFrame(1.f / 60.f);  // past the menu's opening
    glFinish();
    const double cpuBefore = ProcessSeconds();
    for (auto _ : state) {
        world.RunFrame(1.f / 60.f);
        glFinish();
    }
    const double cpuPerFrame = (ProcessSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["process_cpu_ms"] = cpuPerFrame * 1e3;
    state.counters["cores_at_60fps"] = cpuPerFrame * 60.0;
    state.counters["mesh_draws"] = eng::RenderSystem::Instance().lastFrame().drawCalls;
    state.counters["quad_draws"] = eng::SpriteBatch::drawCalls();
    world.Clear();
    eng::Prefs::Close();
    eng::GlDevice::Close();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_IdleMainMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
