// Whole autoplayed quick matches in the "hardcourt" scene, headless: the wall
// time of a match against its game time, the game logic's time per frame
// during a rally, and the heap allocations per frame during a rally (the goal
// is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "app/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/content/GameContent.h"
#include "game/match/GameState.h"
#include "game/match/TennisState.h"
#include "game/players/AutoPlayer.h"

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

using game::GameState;
using game::TennisState;
constexpr float kFrame = 1.f / 60.f;

// A fresh match scene with the autoplayer on the human side.
void StartMatch(uint32_t seed) {
    eng::World::Instance().Clear();
    eng::ResetAllStatics();
    app::UseDeterministicClock(seed);
    eng::RenderSystem::SetSuspended(true);
    eng::Log::SetEcho(false);
    game::RegisterGameContent();
    game::AutoPlayer::Start(0.7f, seed);
    eng::World::Instance().LoadSceneNow("hardcourt");
}

bool MatchOver() {
    return eng::Time::timeScale() == 0.f && GameState::currentGameState == GameState::GAME_NULL;
}

bool InRally() {
    const int s = TennisState::currentState;
    return s == TennisState::TENNIS_STATE_IS_RUNNING_TO_AI || s == TennisState::TENNIS_STATE_IS_RUNNING_TO_ME ||
           s == TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE ||
           s == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE || s == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE;
}

void BM_HeadlessMatchAgainstGameTime(benchmark::State& state) {
    double wall = 0, game = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        StartMatch(seed++);
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 60 * 30 && !MatchOver(); ++i) eng::World::Instance().RunFrame(kFrame);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        game += eng::Time::time();
    }
    state.counters["wall_per_game_second"] = game > 0 ? wall / game : 0;
    state.counters["game_seconds_per_match"] = game / double(state.iterations());
}
BENCHMARK(BM_HeadlessMatchAgainstGameTime)->Unit(benchmark::kMillisecond)->Iterations(10);

// Frames of a match while the ball is in play: their logic time and their allocations.
void BM_RallyFrame(benchmark::State& state) {
    StartMatch(3);
    int64_t frames = 0, allocations = 0, allocatingFrames = 0;
    uint32_t seed = 3;
    for (auto _ : state) {
        state.PauseTiming();
        while (!InRally()) {
            if (MatchOver()) StartMatch(++seed);
            eng::World::Instance().RunFrame(kFrame);
        }
        const int64_t before = g_allocations.load();
        state.ResumeTiming();
        eng::World::Instance().RunFrame(kFrame);
        state.PauseTiming();
        const int64_t made = g_allocations.load() - before;
        allocations += made;
        allocatingFrames += made > 0;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["allocations_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    // Allocations come with events of the rally (a stroke, a bounce), not with every frame.
    state.counters["allocating_frame_share"] = frames ? double(allocatingFrames) / double(frames) : 0;
}
BENCHMARK(BM_RallyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
