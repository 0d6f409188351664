/*
 * Turns SDL's application and window events into a single background flag, and pauses and saves
 * the game when that flag goes up. Repeated events stop at the flag, so the World hears of real
 * changes only. Both frame loops finish through EndSession, whose result becomes part of the exit
 * status.
 */
#include "app/AppLifecycle.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace app {

bool AppLifecycle::background_ = false;

void AppLifecycle::OnSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: SetInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); break;
        case SDL_APP_TERMINATING: eng::Application::Quit(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: SetInBackground(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: SetInBackground(false); break;
                default: break;
            }
            break;
        default: break;
    }
}

void AppLifecycle::SetInBackground(bool background) {
    if (background == background_) return;  // minimised and hidden together are one change
    // Set before the World is told, so a pause handler that asks inBackground() already gets the
    // new answer.
    background_ = background;
    eng::World::Instance().SetApplicationPaused(background);
    if (background) SaveEverything();
}

bool AppLifecycle::EndSession() {
    if (!background_) {
        // Not done through SetInBackground, which would save as well and drop the result needed
        // below.
        background_ = true;
        eng::World::Instance().SetApplicationPaused(true);
    }
    // A run that could not keep its progress (said in the log at the start)
    // is not a success.
    if (SaveEverything()) return eng::Prefs::keepsProgress();
    std::fprintf(stderr, "baseline: the saved data could not be written to %s\n",
                 eng::Prefs::Store().path().c_str());
    return false;
}

bool AppLifecycle::SaveEverything() {
    eng::PrefsStore& store = eng::Prefs::Store();
    // The order matters: the result comes from the wait, which covers what Flush has just handed
    // over.
    store.Flush();
    return store.WaitForWrites();
}

void AppLifecycle::ResetStatics() { background_ = false; }

// Exists for its initialiser, which registers the reset during static initialisation.
static const bool kRegistered = eng::RegisterStaticReset(&AppLifecycle::ResetStatics);

}  // namespace app
