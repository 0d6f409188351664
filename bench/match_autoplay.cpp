// Whole autoplayed quick matches in the "hardcourt" scene, headless, in this
// process and after the scene is built: how many times faster than game time
// the frames run, the game logic's time per frame during a rally (median and
// worst over whole matches), and the heap allocations per rally frame (the
// goal is none), for a returning player and for a new player's first match.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessMatch.h"
#include "engine/core/EventLog.h"

namespace {
std::atomic<int64_t> g_allocations{0};
}  // namespace

// Counting every allocation of the process: new takes from malloc, so delete
// gives back with free (the compiler cannot see that they pair).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMatches = 10;
constexpr int kFrameLimit = 60 * 60 * 30;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Game time over wall time of the frames of whole matches, min / median / max over the matches.
void BM_HeadlessMatchFrames(benchmark::State& state) {
    std::vector<double> speedups;
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= kMatches; ++seed) {
            state.PauseTiming();
            bench::StartMatch(seed);
            eng::World::Instance().RunFrame(bench::kFrame);  // the frame that starts the scene
            const double gameStart = eng::Time::time();
            state.ResumeTiming();
            const auto begin = Clock::now();
            for (int i = 0; i < kFrameLimit && !bench::MatchOver(); ++i) eng::World::Instance().RunFrame(bench::kFrame);
            const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
            speedups.push_back((eng::Time::time() - gameStart) / wall);
        }
    }
    state.counters["speedup_min"] = *std::min_element(speedups.begin(), speedups.end());
    state.counters["speedup_median"] = Median(speedups);
    state.counters["speedup_max"] = *std::max_element(speedups.begin(), speedups.end());
}
BENCHMARK(BM_HeadlessMatchFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every frame of whole matches while the ball is in play: its logic time and
// its allocations. Each match starts from reset statics, as a new process does.
//   Warm: a match played first makes every sound a match plays (a headless
//   run makes each at its first play; a run with sound makes them all before
//   the first frame) and saves what a point saves, so the frames measured are
//   those of a returning player's game whose sounds are ready.
//   First: every match is the first of a new player, as a player meets it.
//   FirstWithEvents: the same, writing the events file.
enum class Rallies { Warm, First, FirstWithEvents };

// Each match is played kRepeats times, frame for frame alike: a frame's time
// is the least of its repeats, so the worst frame is the game's and not a
// moment the machine was busy elsewhere. Allocations are those of the first.
constexpr int kRepeats = 3;

void RallyFrames(benchmark::State& state, Rallies kind) {
    std::vector<double> micros, best;
    micros.reserve(size_t(kMatches) * kFrameLimit);
    best.reserve(kFrameLimit);
    int64_t allocations = 0, allocatingFrames = 0;
    const std::string events = bench::SavedDataDir() + "_events.jsonl";
    if (kind == Rallies::Warm) {
        bench::StartMatch(kMatches + 1);
        for (int i = 0; i < kFrameLimit && !bench::MatchOver(); ++i) eng::World::Instance().RunFrame(bench::kFrame);
    }
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= kMatches; ++seed) {
            best.clear();
            for (int repeat = 0; repeat < kRepeats; ++repeat) {
                state.PauseTiming();
                bench::StartMatch(seed, kind != Rallies::Warm);
                if (kind == Rallies::FirstWithEvents) eng::EventLog::Open(events);
                state.ResumeTiming();
                size_t rallyFrame = 0;
                for (int i = 0; i < kFrameLimit && !bench::MatchOver(); ++i) {
                    const bool rally = bench::InRally();
                    const int64_t before = g_allocations.load();
                    const auto begin = Clock::now();
                    eng::World::Instance().RunFrame(bench::kFrame);
                    const double us = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
                    if (!rally) continue;
                    if (rallyFrame == best.size()) best.push_back(us);
                    best[rallyFrame] = std::min(best[rallyFrame], us);
                    ++rallyFrame;
                    if (repeat > 0) continue;
                    const int64_t made = g_allocations.load() - before;
                    allocations += made;
                    allocatingFrames += made > 0;
                }
                eng::EventLog::Close();
            }
            micros.insert(micros.end(), best.begin(), best.end());
        }
    }
    std::filesystem::remove(events);
    const double frames = double(micros.size());
    state.counters["rally_frames"] = frames;
    state.counters["logic_us_median"] = Median(micros);
    state.counters["logic_us_worst"] = micros.empty() ? 0 : *std::max_element(micros.begin(), micros.end());
    state.counters["allocations_per_frame"] = frames ? double(allocations) / frames : 0;
    state.counters["allocating_frame_share"] = frames ? double(allocatingFrames) / frames : 0;
}

void BM_RallyFrames(benchmark::State& state) { RallyFrames(state, Rallies::Warm); }
BENCHMARK(BM_RallyFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_FirstMatchRallyFrames(benchmark::State& state) { RallyFrames(state, Rallies::First); }
BENCHMARK(BM_FirstMatchRallyFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_FirstMatchRallyFramesWithEvents(benchmark::State& state) { RallyFrames(state, Rallies::FirstWithEvents); }
BENCHMARK(BM_FirstMatchRallyFramesWithEvents)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
