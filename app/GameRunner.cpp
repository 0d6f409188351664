#include "app/GameRunner.h"

#include <SDL.h>

#include <cstdio>

#include "app/AppLifecycle.h"
#include "app/DataDirectory.h"
#include "app/DesktopLoop.h"
#include "app/FrameStep.h"
#include "app/OutputFiles.h"
#include "app/StopSignals.h"
#include "engine/core/Application.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FontAtlas.h"
#include "game/content/GameContent.h"
#include "game/players/AutoPlayer.h"
#include "game/services/KBV_DebugLog.h"
#include "game/services/VeltoSdk.h"
#include "game/store/BillingManager.h"

namespace app {
namespace {

// The per-user data folder, made when missing; "" with the reason in
// `error` when there is none.
std::string DefaultDataDir(std::string& error) {
    char* path = SDL_GetPrefPath("BaselineStudio", "Baseline");
    std::string dir = path ? path : "";
    if (!path) error = SDL_GetError();
    SDL_free(path);
    return dir;
}

// Where saved data lives (Application::dataDir). An explicit --data-dir that
// cannot be used stops the start (false); without one, a default location
// that cannot be made leaves the data dir empty, said once in the log.
bool ChooseDataDir(const AppOptions& options) {
    std::string error;
    const bool explicitDir = !options.dataDir.empty();
    eng::Application::dataDir = explicitDir ? options.dataDir : DefaultDataDir(error);
    if (!eng::Application::dataDir.empty() && PrepareDataDirectory(eng::Application::dataDir, error)) return true;
    if (explicitDir) {
        std::fprintf(stderr, "baseline: cannot use data directory %s: %s\n", options.dataDir.c_str(), error.c_str());
        return false;
    }
    eng::Log::Warning("no writable place for saved data (" +
                      (eng::Application::dataDir.empty() ? "" : eng::Application::dataDir + ": ") + error +
                      "); progress will not be saved");
    eng::Application::dataDir.clear();
    return true;
}

// An output option that cannot be written, or would write over the saved
// data, stops the start; checked without blocking and before the save opens.
bool CheckOutput(const std::string& path, const char* what) {
    if (path.empty()) return true;
    std::string error;
    if (!eng::Application::dataDir.empty() && IsSavedDataFile(path, eng::Prefs::DefaultPath()))
        error = "that is the saved data";
    else if (CheckOutputFile(path, error))
        return true;
    std::fprintf(stderr, "baseline: cannot write %s %s: %s\n", what, path.c_str(), error.c_str());
    return false;
}

bool LimitReached(const AppOptions& o) {
    if (o.frames && eng::Time::frameCount() >= *o.frames) return true;
    if (o.seconds && eng::Time::unscaledTime() >= *o.seconds - 1e-9) return true;
    return eng::EventLog::writeFailed();  // the run could not be told any more: stop it
}

// --screenshot draws offscreen, and only the frame it keeps, so headless runs stay fast.
int RunHeadless(const AppOptions& options) {
    const bool shoot = !options.screenshotFile.empty();
    if (shoot) {
        eng::GlDevice::Options device;
        device.width = options.width;
        device.height = options.height;
        device.offscreen = true;
        if (!eng::GlDevice::Open(device)) {
            std::fprintf(stderr, "baseline: no offscreen GL ES 3.0 for --screenshot\n");
            return 1;
        }
        eng::RenderSystem::Instance();
    }
    auto isLastFrame = [&] {
        if (options.frames && eng::Time::frameCount() + 1 >= *options.frames) return true;
        return options.seconds && eng::Time::unscaledTime() + kFixedFrame >= *options.seconds - 1e-9;
    };
    eng::World::Instance().LoadSceneNow(options.scene);
    bool drawn = false;
    while (!eng::Application::quitRequested && !StopSignalReceived() && !LimitReached(options)) {
        drawn = shoot && isLastFrame();
        eng::RenderSystem::SetSuspended(!drawn);
        StepFrame(kFixedFrame);
    }
    int status = 0;
    if (shoot) {
        if (!drawn) {  // the game quit by itself: draw the world as it was left
            eng::RenderSystem::SetSuspended(false);
            eng::RenderSystem::Instance().OnRender();
        }
        if (!SaveScreenshot(options.screenshotFile)) status = 2;
        eng::RenderSystem::SetSuspended(false);
    }
    if (!AppLifecycle::EndSession()) status = 1;
    if (shoot) {
        eng::World::Instance().Clear();
        eng::GlDevice::Close();
    }
    return status;
}

}  // namespace

// Each read also moves on by one tick, so two seeds taken in one frame differ.
void UseDeterministicClock(uint32_t seed) {
    eng::Random::InitState(seed);
    eng::TickClock::SetSource([seed, counter = int64_t{0}]() mutable {
        return static_cast<int64_t>(seed) * 10'000'000 + static_cast<int64_t>(eng::Time::unscaledTime() * 1e7) +
               ++counter;
    });
}

int RunGame(const AppOptions& options) {
    // Every class starts from its first values, as each test does (some
    // statics get them only from their reset).
    eng::ResetAllStatics();
    eng::Application::headless = options.headless;
    if (options.verbose) eng::Log::SetEchoLevel(eng::LogLevel::Info);
    InstallStopSignals();  // before SDL starts, so that it keeps ours
    std::string error;
    if (!options.headless && !eng::GlDevice::HasDisplay(error)) {
        std::fprintf(stderr, "baseline: no display could be opened (%s); --headless runs without one\n",
                     error.c_str());
        return 2;
    }
    // Every screen's text needs the font that ships with the game.
    if (!eng::FontAtlas::Instance().Load()) {
        std::fprintf(stderr, "baseline: %s (the game's fonts are installed with it)\n",
                     eng::FontAtlas::Instance().loadError().c_str());
        return 2;
    }
    // Every option is checked before the saved data is opened, so a refused
    // run leaves it as it was.
    if (!ChooseDataDir(options)) return 2;
    eng::InputScript script;
    if (!options.inputFile.empty() && !eng::InputScript::Load(options.inputFile, script, error)) {
        std::fprintf(stderr, "baseline: %s\n", error.c_str());
        return 2;
    }
    if (!CheckOutput(options.eventsFile, "events file") || !CheckOutput(options.screenshotFile, "screenshot"))
        return 2;
    game::RegisterGameContent();
    if (!eng::World::Instance().HasScene(options.scene)) {
        std::fprintf(stderr, "baseline: unknown scene %s\n", options.scene.c_str());
        return 2;
    }

    // Read the saved data before the first frame.
    if (eng::Application::dataDir.empty()) eng::Prefs::OpenWithoutAFile();
    else eng::Prefs::Open(eng::Prefs::DefaultPath());
    if (!options.inputFile.empty()) eng::InputSystem::Instance().SetScript(std::move(script));
    eng::Screen::width = options.width;
    eng::Screen::height = options.height;
    if (options.seed) UseDeterministicClock(*options.seed);
    if (!options.eventsFile.empty() && !eng::EventLog::Open(options.eventsFile)) {
        std::fprintf(stderr, "baseline: cannot write events file %s\n", options.eventsFile.c_str());
        return 2;
    }
    // The host bridge, the purchase handler and the debug log live for the whole process.
    game::KBV_DebugLog::Launch();
    game::VeltoSdk::Launch();
    game::BillingManager::Launch();
    if (options.autoplay) game::AutoPlayer::Start(options.autoplaySkill, options.seed.value_or(0));

    int status = 0;
    if (options.headless) {
        status = RunHeadless(options);
    } else {
        status = RunDesktop(options, [&] { return LimitReached(options); });
    }
    eng::World::Instance().Clear();
    eng::Prefs::Close();  // the last save reaches the disk before the process ends
    if (!eng::EventLog::Close() && status == 0) {
        std::fprintf(stderr, "baseline: cannot write events file %s\n", options.eventsFile.c_str());
        status = 2;
    }
    return status;
}

}  // namespace app
