// The start-up work of text and sound together, once, cold, as the game does
// it before its first frames: the font atlas's faces and first glyphs, and
// both sound resources with every clip made or read. The game's budget for
// all of it is a fifth of a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/FontAtlas.h"
#include "game/services/AudioControllerContent.h"

namespace {

void BM_FontsAndSoundsColdStart(benchmark::State& state) {
    eng::Application::headless = true;  // the cost measured is ours, not the sound card's
    game::AudioControllerContent::Register();
    for (auto _ : state) {
        eng::FontAtlas& atlas = eng::FontAtlas::Instance();
        atlas.Load();
        for (int size : {16, 24, 48})
            for (uint32_t cp = 32; cp < 127; ++cp) benchmark::DoNotOptimize(atlas.GetGlyph(cp, size));
        benchmark::DoNotOptimize(atlas.texture());
        // Every clip made or read, as a run with sound does when the sources get them.
        for (const char* sounds : {"AudioControllerUI", "AudioController"}) {
            std::vector<eng::AudioSource*> sources;
            eng::Resources::Instantiate(sounds)->GetComponentsInChildren(sources);
            for (eng::AudioSource* source : sources)
                if (source->clip()) source->clip()->Prepare();
        }
    }
    eng::World::Instance().Clear();
}
BENCHMARK(BM_FontsAndSoundsColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
