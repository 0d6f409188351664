/*
 * Runs the real desktop loop in process and checks what ends it, what pauses it and what the audio
 * does meanwhile. Each test registers a small scene, then hands app::RunDesktop a callback that
 * both pushes SDL events at chosen moments and ends the run by returning true. Scene components
 * report back through the globals g_backPresses and g_pauses, which outlive a run, so a test that
 * reads them has to reset them before its loop starts.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "app/AppLifecycle.h"
#include "app/DesktopLoop.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/GlDevice.h"

namespace {

// A scene component that takes the back key for itself, as a menu would.
int g_backPresses = 0;
struct BackKeyUser : eng::Component {
    // The bool adds 0 or 1 per update, so the total counts the updates that saw the key go down,
    // not how long it was held.
    void Update() override { g_backPresses += eng::Input::GetKeyDown(eng::KeyCode::Escape); }
};

// Each pause call a scene component hears, with the frame it came at.
struct PauseCall {
    bool paused;
    int64_t frame;
    bool operator==(const PauseCall&) const = default;
};
std::vector<PauseCall> g_pauses;
struct PauseListener : eng::Component {
    void OnApplicationPause(bool paused) override { g_pauses.push_back({paused, eng::Time::frameCount()}); }
};

SDL_Event EscapeDown() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    return e;
}
SDL_Event WindowClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

struct LoopRun {
    int status;
    int64_t frames;  // frames run before the loop ended
};

// Runs the windowed loop (offscreen driver) and pushes `event` as the window's
// own event after the third frame; at most 120 frames.
LoopRun RunWindowAndPush(const SDL_Event& event, bool sceneUsesBackKey) {
    eng::World::Instance().RegisterScene("desktop_loop_test", [sceneUsesBackKey] {
        eng::GameObject* menu = eng::GameObject::Create("menu");
        menu->AddComponent<PauseListener>();
        if (sceneUsesBackKey) menu->AddComponent<BackKeyUser>();
    });
    app::AppOptions options;
    options.scene = "desktop_loop_test";
    options.width = 320;
    options.height = 240;
    // The callback can be polled more than once at the same frame count, so the frame test alone
    // could push the event twice.
    bool pushed = false;
    g_backPresses = 0;
    g_pauses.clear();
    int status = app::RunDesktop(options, [&] {
        if (eng::Time::frameCount() == 3 && !pushed) {
            // SDL_PushEvent takes a non-const pointer and copies the event into its queue, so a
            // local copy is enough.
            SDL_Event copy = event;
            SDL_PushEvent(&copy);
            pushed = true;
        }
        return eng::Time::frameCount() >= 120;
    });
    LoopRun run{status, eng::Time::frameCount()};
    // The flag is static and would otherwise carry a quit from this run into the next test in the
    // process.
    eng::Application::quitRequested = false;
    return run;
}

}  // namespace

TEST(DesktopLoop, EscapeNeverClosesTheWindowByItself) {
    LoopRun run = RunWindowAndPush(EscapeDown(), false);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.frames, 120);
}

// As every ending does, it first sends the scene to the background.
TEST(DesktopLoop, TheCloseButtonClosesTheWindow) {
    LoopRun run = RunWindowAndPush(WindowClose(), true);
    EXPECT_EQ(run.status, 0);
    // The event goes in at frame 3, which leaves three frames for it to take effect; a loop that
    // ignored it would reach 120.
    EXPECT_LE(run.frames, 6);
    // One entry whose frame equals the final count means that no frame ran after the pause and no
    // resume followed it.
    EXPECT_EQ(g_pauses, (std::vector<PauseCall>{{true, run.frames}}));
}

TEST(DesktopLoop, ASceneThatReadsTheBackKeyKeepsTheWindowOpen) {
    LoopRun run = RunWindowAndPush(EscapeDown(), true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.frames, 120);
    EXPECT_EQ(g_backPresses, 1);
}

namespace {

SDL_Event Lifecycle(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
        e.window.event = windowEvent;
        e.window.windowID = SDL_GetWindowID(eng::GlDevice::window());
    }
    return e;
}

struct AwayAndBack {
    const char* name;
    std::vector<SDL_Event> away, back;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const AwayAndBack& a, std::ostream* os) { *os << a.name; }

class TheWindowGoesAway : public testing::TestWithParam<AwayAndBack> {};

// Sent away after frame 3 and brought back a few idle polls later, in a run
// of 10 frames: one pause each way, no frame while away, and the end of the
// run pauses once more.
TEST_P(TheWindowGoesAway, PausesOnceEachWayAndRunsNoFramesMeanwhile) {
    eng::World::Instance().RegisterScene("lifecycle_test",
                                         [] { eng::GameObject::Create("hud")->AddComponent<PauseListener>(); });
    g_pauses.clear();
    app::AppOptions options;
    options.scene = "lifecycle_test";
    options.width = 320;
    options.height = 240;
    bool sentAway = false, sentBack = false;
    int idlePolls = 0;
    int status = app::RunDesktop(options, [&] {
        // Takes the list by value because the test parameter is const and SDL_PushEvent needs a
        // mutable event.
        auto push = [](std::vector<SDL_Event> events) {
            for (SDL_Event& e : events) SDL_PushEvent(&e);
        };
        // Counts polls, not frames, since the frame count stands still while away. The && chain
        // reaches ++idlePolls only in the background, so the third such poll sends the window
        // back.
        if (!sentAway && eng::Time::frameCount() == 3) {
            push(GetParam().away);
            sentAway = true;
        } else if (sentAway && !sentBack && app::AppLifecycle::inBackground() && ++idlePolls == 3) {
            push(GetParam().back);
            sentBack = true;
        }
        return eng::Time::frameCount() >= 10;
    });
    EXPECT_EQ(status, 0);
    // Two events go in for each direction, yet each gives one call. The resume still carries frame
    // 3, which shows that no frame ran in between.
    EXPECT_EQ(g_pauses, (std::vector<PauseCall>{{true, 3}, {false, 3}, {true, 10}}));
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, TheWindowGoesAway,
    testing::Values(AwayAndBack{"minimisedAndHidden",
                                {Lifecycle(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED),
                                 Lifecycle(SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN)},
                                {Lifecycle(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN),
                                 Lifecycle(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED)}},
                    AwayAndBack{"phoneBackground",
                                {Lifecycle(SDL_APP_WILLENTERBACKGROUND), Lifecycle(SDL_APP_DIDENTERBACKGROUND)},
                                {Lifecycle(SDL_APP_WILLENTERFOREGROUND), Lifecycle(SDL_APP_DIDENTERFOREGROUND)}}),
    [](const testing::TestParamInfo<AwayAndBack>& info) { return std::string(info.param.name); });

// Music on SDL's audio device (the dummy driver plays on real time) stops
// while the window is away and goes on from the same place when it is back.
TEST(DesktopLoop, MusicIsSilentInTheBackgroundAndPicksUpWhereItStopped) {
    // Filled in when the loop builds the scene, hence the null checks in the callback.
    eng::AudioSource* music = nullptr;
    eng::World::Instance().RegisterScene("music_test", [&music] {
        music = eng::GameObject::Create("music")->AddComponent<eng::AudioSource>();
        // Thirty seconds is well over the ten-second limit below, so the looping clip does not
        // wrap and its positions can be compared directly.
        auto samples = eng::Synth::Silence(30.f);
        eng::Synth::AddTone(samples, 0.f, 30.f, 440.f, 440.f, 0.5f, eng::Synth::Wave::Sine, {});
        music->SetClip(std::make_shared<eng::AudioClip>("music", std::move(samples)));
        music->SetLoop(true);
        music->Play();
    });
    app::AppOptions options;
    options.scene = "music_test";
    options.width = 320;
    options.height = 240;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    // These double as the steps of the test: away goes from -1 (not sent) to 0 (hide pushed) to
    // the position where the music stopped.
    float away = -1.f, stillAway = -1.f, back = -1.f, last = -1.f;
    Clock::time_point wentAway;
    bool sentBack = false;
    int status = app::RunDesktop(options, [&] {
        if (!eng::AudioMixer::Instance().hasDevice()) return true;
        const bool background = app::AppLifecycle::inBackground();
        // Waiting for 0.1 s of playback proves that the music runs and makes the position stored
        // in away greater than zero.
        if (away < 0.f && music && music->time() > 0.1f) {
            SDL_Event hide = Lifecycle(SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN);
            SDL_PushEvent(&hide);
            away = 0.f;
        } else if (background && away == 0.f) {
            // Read once the background state is seen, not when the event is pushed, as the music
            // may play on until the loop handles it.
            away = music->time();
            wentAway = Clock::now();
        } else if (background && !sentBack && since(wentAway) > 0.3) {
            stillAway = music->time();
            SDL_Event show = Lifecycle(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
            SDL_PushEvent(&show);
            sentBack = true;
        } else if (!background && sentBack && back < 0.f) {
            back = music->time();
        }
        if (music) last = music->time();
        // The time limit ends the run even if the music never starts or never resumes; the checks
        // below then fail.
        return (back >= 0.f && last > back + 0.05f) || since(start) > 10.0;
    });
    if (!eng::AudioMixer::Instance().hasDevice()) GTEST_SKIP() << "no audio driver here";
    EXPECT_EQ(status, 0);
    // Still 0 or -1 if the window never went away, which would make the comparisons below
    // meaningless.
    ASSERT_GT(away, 0.f);
    // Exact equality is meant: any progress during the 0.3 s wait is a failure.
    EXPECT_EQ(stillAway, away) << "the music played on in the background";
    EXPECT_GE(back, away);
    // The margin is smaller than the 0.3 s spent away. Stopped at 0.12, the music must resume
    // below 0.22, while a position that had kept running would be past 0.42.
    EXPECT_LT(back, away + 0.1f) << "the music did not pick up where it stopped";
    EXPECT_GT(last, back + 0.05f) << "the music did not go on after the return";
}

}  // namespace
