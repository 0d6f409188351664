#include "app/GameRunner.h"

#include <SDL.h>

#include <cstdio>

#include "app/DesktopLoop.h"
#include "engine/core/Application.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/content/GameContent.h"

namespace app {
namespace {

std::string DefaultDataDir() {
    char* path = SDL_GetPrefPath("BaselineStudio", "Baseline");
    std::string dir = path ? path : "./";
    SDL_free(path);
    return dir;
}

// With --seed every clock seed is a pure function of game time, so a run repeats exactly.
// Each read also moves on by one tick, so two seeds taken in one frame differ.
void UseDeterministicClock(uint32_t seed) {
    eng::Random::InitState(seed);
    eng::TickClock::SetSource([seed, counter = int64_t{0}]() mutable {
        return static_cast<int64_t>(seed) * 10'000'000 + static_cast<int64_t>(eng::Time::unscaledTime() * 1e7) +
               ++counter;
    });
}

bool LimitReached(const AppOptions& o) {
    if (o.frames && eng::Time::frameCount() >= *o.frames) return true;
    if (o.seconds && eng::Time::unscaledTime() >= *o.seconds - 1e-9) return true;
    return false;
}

}  // namespace

int RunGame(const AppOptions& options) {
    eng::Application::headless = options.headless;
    eng::Application::dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    eng::Screen::width = options.width;
    eng::Screen::height = options.height;
    if (options.seed) UseDeterministicClock(*options.seed);
    if (!options.eventsFile.empty() && !eng::EventLog::Open(options.eventsFile)) {
        std::fprintf(stderr, "baseline: cannot write events file %s\n", options.eventsFile.c_str());
        return 2;
    }

    game::RegisterGameContent();
    if (!eng::World::Instance().HasScene(options.scene)) {
        std::fprintf(stderr, "baseline: unknown scene %s\n", options.scene.c_str());
        return 2;
    }

    int status = 0;
    if (options.headless) {
        eng::World::Instance().LoadSceneNow(options.scene);
        constexpr float kHeadlessFrame = 1.f / 60.f;
        while (!eng::Application::quitRequested && !LimitReached(options))
            eng::World::Instance().RunFrame(kHeadlessFrame);
    } else {
        status = RunDesktop(options, [&] { return LimitReached(options); });
    }
    eng::World::Instance().Clear();
    eng::EventLog::Close();
    return status;
}

}  // namespace app
