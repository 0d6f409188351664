// Start-up cost of the sounds made by code: every clip of the two sound
// components, and the 30 s menu music on its own.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "game/services/AudioControllerClips.h"

namespace {

using game::AudioControllerClips;

void BM_SynthesiseAllClips(benchmark::State& state) {
    for (auto _ : state) {
        for (auto make :
             {&AudioControllerClips::HitTennis, &AudioControllerClips::TennisLand, &AudioControllerClips::TennisCrapNet,
              &AudioControllerClips::HitOut, &AudioControllerClips::Clamp, &AudioControllerClips::Surprise,
              &AudioControllerClips::WinOneGame, &AudioControllerClips::WinGland, &AudioControllerClips::Title,
              &AudioControllerClips::ButtonPress, &AudioControllerClips::BackButton, &AudioControllerClips::Coin,
              &AudioControllerClips::BuyProps, &AudioControllerClips::MenuMusic})
            benchmark::DoNotOptimize(make());
        benchmark::DoNotOptimize(AudioControllerClips::LoseGame(1));
        benchmark::DoNotOptimize(AudioControllerClips::LoseGame(2));
    }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMenuMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AudioControllerClips::MenuMusic());
}
BENCHMARK(BM_SynthesiseMenuMusic)->Unit(benchmark::kMillisecond);

// The umpire's twelve calls read from the build's voice folder.
void BM_LoadVoices(benchmark::State& state) {
    for (auto _ : state)
        for (const char* m : {"Advatange", "All", "Deuce", "Double", "Fault", "Out", "Receiver", "Scores0", "Scores15",
                              "Scores30", "Scores40", "Server"})
            benchmark::DoNotOptimize(AudioControllerClips::LoadVoice(m));
}
BENCHMARK(BM_LoadVoices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
