// The match scene "hardcourt" in this process: its first frame (building the
// scene and running the frame that starts it), headless and drawn offscreen,
// and a drawn frame of a match in play at 800 x 480. Drawn frames end with
// glFinish so the figure is the whole cost of drawing, not just of queueing
// commands (Mesa's software renderer here).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "HeadlessMatch.h"
#include "engine/render/GlDevice.h"

namespace {

using Clock = std::chrono::steady_clock;

bool OpenDevice(benchmark::State& state) {
    eng::GlDevice::Options options;
    options.width = 800;
    options.height = 480;
    options.offscreen = true;
    if (eng::GlDevice::Open(options)) {
        eng::RenderSystem::Instance();
        return true;
    }
    state.SkipWithError("no offscreen GL ES 3.0");
    return false;
}

// Building the scene and its first frame, as loading the match does.
void FirstFrame(benchmark::State& state, bool drawn) {
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        bench::PrepareMatch(seed++, !drawn);
        if (drawn) glFinish();
        state.ResumeTiming();
        const auto begin = Clock::now();
        eng::World::Instance().LoadSceneNow("hardcourt");
        eng::World::Instance().RunFrame(bench::kFrame);
        if (drawn) glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    eng::World::Instance().Clear();
}

void BM_FirstMatchFrameHeadless(benchmark::State& state) { FirstFrame(state, false); }
BENCHMARK(BM_FirstMatchFrameHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FirstMatchFrameDrawn(benchmark::State& state) {
    if (!OpenDevice(state)) return;
    FirstFrame(state, true);
    eng::GlDevice::Close();
}
BENCHMARK(BM_FirstMatchFrameDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// A drawn frame of the match in play: the first rally's frames, 800 x 480.
void BM_DrawnMatchFrame(benchmark::State& state) {
    if (!OpenDevice(state)) return;
    bench::PrepareMatch(1, false);
    eng::World::Instance().LoadSceneNow("hardcourt");
    for (int i = 0; i < 600 && !bench::InRally(); ++i) eng::World::Instance().RunFrame(bench::kFrame);
    glFinish();
    for (auto _ : state) {
        const auto begin = Clock::now();
        eng::World::Instance().RunFrame(bench::kFrame);
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    const eng::RenderSystem::Stats& stats = eng::RenderSystem::Instance().lastFrame();
    state.counters["draws"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    eng::World::Instance().Clear();
    eng::GlDevice::Close();
}
BENCHMARK(BM_DrawnMatchFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200)->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
