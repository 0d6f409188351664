#include <gtest/gtest.h>

#include <SDL.h>

#include "app/DesktopLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

// A scene component that takes the back key for itself, as a menu would.
int g_backPresses = 0;
struct BackKeyUser : eng::Component {
    void Update() override { g_backPresses += eng::Input::GetKeyDown(eng::KeyCode::Escape); }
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
        if (sceneUsesBackKey) eng::GameObject::Create("menu")->AddComponent<BackKeyUser>();
    });
    app::AppOptions options;
    options.scene = "desktop_loop_test";
    options.width = 320;
    options.height = 240;
    bool pushed = false;
    g_backPresses = 0;
    int status = app::RunDesktop(options, [&] {
        if (eng::Time::frameCount() == 3 && !pushed) {
            SDL_Event copy = event;
            SDL_PushEvent(&copy);
            pushed = true;
        }
        return eng::Time::frameCount() >= 120;
    });
    LoopRun run{status, eng::Time::frameCount()};
    eng::Application::quitRequested = false;
    return run;
}

}  // namespace

TEST(DesktopLoop, EscapeClosesTheWindowWhenTheSceneIgnoresIt) {
    LoopRun run = RunWindowAndPush(EscapeDown(), false);
    EXPECT_EQ(run.status, 0);
    EXPECT_LE(run.frames, 6);
}

TEST(DesktopLoop, TheCloseButtonClosesTheWindow) {
    LoopRun run = RunWindowAndPush(WindowClose(), true);
    EXPECT_EQ(run.status, 0);
    EXPECT_LE(run.frames, 6);
}

TEST(DesktopLoop, ASceneThatReadsTheBackKeyKeepsTheWindowOpen) {
    LoopRun run = RunWindowAndPush(EscapeDown(), true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.frames, 120);
    EXPECT_EQ(g_backPresses, 1);
}
