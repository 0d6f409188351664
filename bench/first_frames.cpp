// The first drawn frame of the main menu and of the match scene as a player
// meets it: in a fresh process (nothing compiled, painted or cached yet),
// drawn offscreen at 800 x 480, from building the scene to the end of its
// first frame (glFinish, so drawing is done and not just queued). Each
// iteration forks a child that sets the game up as the game does and
// reports its time; the parent never touches GL.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FontAtlas.h"
#include "game/content/GameContent.h"
#include "game/services/KBV_DebugLog.h"
#include "game/services/VeltoSdk.h"
#include "game/store/BillingManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// In the child: seconds from building `scene` to its first frame drawn, or -1.
double FirstFrame(const std::string& scene, const std::string& dataDir) {
    eng::ResetAllStatics();
    eng::Log::SetEcho(false);
    if (!eng::FontAtlas::Instance().Load()) return -1;
    std::filesystem::create_directories(dataDir);
    eng::Application::dataDir = dataDir;
    eng::Prefs::Open(eng::Prefs::DefaultPath());
    eng::GlDevice::Options options;
    options.width = 800;
    options.height = 480;
    options.offscreen = true;
    if (!eng::GlDevice::Open(options)) return -1;
    eng::RenderSystem::Instance();
    app::UseDeterministicClock(1);
    game::RegisterGameContent();
    game::KBV_DebugLog::Launch();
    game::VeltoSdk::Launch();
    game::BillingManager::Launch();
    glFinish();
    const auto begin = Clock::now();
    if (!eng::World::Instance().LoadSceneNow(scene)) return -1;
    eng::World::Instance().RunFrame(1.f / 60.f);
    glFinish();
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

void FreshProcessFirstFrame(benchmark::State& state, const std::string& scene) {
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("baseline_bench_first_frames_" + std::to_string(getpid()))).string();
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);  // a new player's first start
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            const double seconds = FirstFrame(scene, dataDir);
            const ssize_t written = write(fds[1], &seconds, sizeof seconds);
            _exit(written == sizeof seconds ? 0 : 1);  // no teardown: the process ends here
        }
        close(fds[1]);
        double seconds = -1;
        const bool readOk = child > 0 && read(fds[0], &seconds, sizeof seconds) == sizeof seconds;
        close(fds[0]);
        int status = 0;
        if (child > 0) waitpid(child, &status, 0);
        if (!readOk || seconds < 0) {
            state.SkipWithError("the child could not draw the scene");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(dataDir);
}

void BM_MainMenuFirstDrawnFrame(benchmark::State& state) { FreshProcessFirstFrame(state, "main_start_UI"); }
BENCHMARK(BM_MainMenuFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

void BM_MatchSceneFirstDrawnFrame(benchmark::State& state) { FreshProcessFirstFrame(state, "hardcourt"); }
BENCHMARK(BM_MatchSceneFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
