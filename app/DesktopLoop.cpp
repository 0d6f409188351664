/*
 * Opens the window, loads the first scene and runs the frame loop until the window closes, the
 * game quits, a stop signal arrives or the limit is reached. Each pass drains SDL's events, then
 * either waits in the background or steps, draws and presents one frame. Leaving the loop leads to
 * one ending, which saves before anything is torn down.
 */
#include "app/DesktopLoop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/AppLifecycle.h"
#include "app/FramePacer.h"
#include "app/FrameStep.h"
#include "app/OutputFiles.h"
#include "app/StopSignals.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/SdlInput.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"

namespace app {

int RunDesktop(const AppOptions& options, const std::function<bool()>& limitReached) {
    eng::GlDevice::Options device;
    device.width = options.width;
    device.height = options.height;
    if (!eng::GlDevice::Open(device)) {
        std::fprintf(stderr, "baseline: cannot open a GL ES 3.0 window: %s\n", SDL_GetError());
        return 1;
    }
    // Called for its effect: the render system is first used here, with a GL context open and
    // before the scene loads.
    eng::RenderSystem::Instance();
    float dpi = 0.f;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) eng::Screen::dpi = dpi;

    eng::World& world = eng::World::Instance();
    world.LoadSceneNow(options.scene);
    // Read after the scene has loaded, so the loading time is not part of the first frame's delta.
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A scripted session replays on the virtual clock's frame, so it plays out
    // the same however fast the machine draws.
    const bool fixedFrame = !options.inputFile.empty();
    // A window nobody sees (the offscreen driver) runs as fast as it can, as tests want.
    std::optional<FramePacer> pacer;
    if (eng::GlDevice::isSeen()) {
        pacer.emplace(
            eng::GlDevice::refreshRate(), [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; },
            [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
        eng::Log::Info("display refresh rate " + std::to_string(eng::GlDevice::refreshRate()) + " Hz (0: not told)");
    }
    bool running = true;
    auto ending = [&] {
        return !running || eng::Application::quitRequested || StopSignalReceived() || limitReached();
    };
    int status = 0;
    while (!ending()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Only marks the end. The rest of the queue is still handled and, in the foreground,
            // one more frame runs.
            if (event.type == SDL_QUIT) running = false;
            AppLifecycle::OnSdlEvent(event);
            int windowW = 0, windowH = 0;
            SDL_GetWindowSize(eng::GlDevice::window(), &windowW, &windowH);
            eng::SdlInput::Feed(event, windowW, windowH);
            if (event.type == SDL_WINDOWEVENT) eng::GlDevice::RefreshSize();
        }
        if (AppLifecycle::inBackground()) {
            // As on a phone, a game in the background runs no frames; its
            // clock takes up again where it stopped.
            SDL_WaitEventTimeout(nullptr, 100);
            // Without this, five seconds in the background would reach the next frame as a delta
            // of five seconds.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // The ticks are subtracted as integers before the division, so a large counter value costs
        // no precision.
        const float dt = fixedFrame ? kFixedFrame : static_cast<float>((now - last) / frequency);
        last = now;
        StepFrame(dt);
        // Asked again after the step, because the step may have reached the limit or quit. The
        // picture is taken before Present, since a swap may leave the back buffer undefined.
        if (ending() && !options.screenshotFile.empty() && !SaveScreenshot(options.screenshotFile)) status = 2;
        eng::GlDevice::Present();
        if (pacer) pacer->FrameShown();
    }
    // A failed save outranks a failed screenshot: 1 replaces 2.
    if (!AppLifecycle::EndSession()) status = 1;
    // The scene goes while the GL context is still open, and SDL itself goes last.
    world.Clear();
    eng::GlDevice::Close();
    SDL_Quit();
    return status;
}

}  // namespace app
