// Start-up cost of the font atlas: reading the two faces and baking the
// characters of a first screen (ASCII at three sizes and the full-width colon).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/ui/FontAtlas.h"

namespace {

void BakeFirstScreen(eng::FontAtlas& atlas) {
    for (int size : {16, 24, 48}) {
        for (uint32_t cp = 32; cp < 127; ++cp) benchmark::DoNotOptimize(atlas.GetGlyph(cp, size));
        benchmark::DoNotOptimize(atlas.GetGlyph(0xFF1A, size));
    }
}

// The first use in the process: faces read from disk, then the glyphs.
void BM_FontAtlasColdStart(benchmark::State& state) {
    for (auto _ : state) {
        eng::FontAtlas& atlas = eng::FontAtlas::Instance();
        benchmark::DoNotOptimize(atlas.Load());
        BakeFirstScreen(atlas);
        benchmark::DoNotOptimize(atlas.texture());
    }
}
BENCHMARK(BM_FontAtlasColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baking the same glyphs again into an emptied atlas (faces already read).
void BM_FontAtlasBake(benchmark::State& state) {
    eng::FontAtlas& atlas = eng::FontAtlas::Instance();
    atlas.Load();
    for (auto _ : state) {
        eng::FontAtlas::ResetStatics();
        BakeFirstScreen(atlas);
        benchmark::DoNotOptimize(atlas.texture());
    }
}
BENCHMARK(BM_FontAtlasBake)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
