// The match core's own cost: scoring a whole five-set match point by point,
// and one headless frame of the match scene while a point is in play.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/HardcourtScene.h"

namespace {

using game::GameRule;

// A best-of-five match with long deuce games, a tie-break in every set and the server winning most points.
void BM_ScoreFiveSetMatch(benchmark::State& state) {
    int64_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::ResetAllStatics();
        GameRule::currentGameMode = GameRule::GRAND_SLIM;
        GameRule::currentGameWinMode = GameRule::FIVE_THREE_WIN;
        GameRule::GSCurrentMatch = -1;
        game::GameData::saveNumberOfGames(-1);
        state.ResumeTiming();
        for (int i = 0; i < 100000 && game::GameState::currentGameState != game::GameState::GAME_BEFORE_FINISH; ++i) {
            const bool serverWins = i % 7 != 3;
            const int server = GameRule::serve_player;
            GameRule::fail_Player = serverWins ? 1 - server : server;
            GameRule::CountPlayerAndAIplayerScores();
            GameRule::SetServePlace();
            ++points;
        }
        benchmark::DoNotOptimize(game::GameInning::SetsStatistic_player);
    }
    state.counters["points/s"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScoreFiveSetMatch);

void BM_MatchSceneFrameInPlay(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::World& world = eng::World::Instance();
    world.Clear();
    eng::ResetAllStatics();
    game::HardcourtScene::Register();
    world.LoadSceneNow(game::HardcourtScene::kName);
    for (int i = 0; i < 400 && game::GameState::currentGameState != game::GameState::GAME_RUNNING; ++i)
        world.RunFrame(1.f / 60.f);
    for (auto _ : state) world.RunFrame(1.f / 60.f);
    world.Clear();
}
BENCHMARK(BM_MatchSceneFrameInPlay);

}  // namespace

BENCHMARK_MAIN();
