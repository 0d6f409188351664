/*
 * Holds the one shared table of match hooks and its defaults, built on the first call of Get, so
 * code that registers during static initialization can already fill in entries.
 */
#include "game/match/MatchHooks.h"

#include "engine/core/StaticReset.h"
#include "game/services/AudioController.h"

namespace game {
namespace {
int g_gameOverMode = GameOverMode::NULL_MODE;

MatchHooks Defaults() {
    MatchHooks hooks;
    // Until the overlays keep it, the mode lives here.
    hooks.setGameOverMode = [](int mode) { g_gameOverMode = mode; };
    hooks.gameOverMode = [] { return g_gameOverMode; };
    hooks.playSound = [](AudioName clip) {
        if (AudioController::instance) AudioController::instance->PlaySound(clip);
    };
    hooks.stopAllSounds = [] {
        if (AudioController::instance) AudioController::instance->StopAllSounds();
    };
    return hooks;
}
}  // namespace

MatchHooks& MatchHooks::Get() {
    static MatchHooks hooks = Defaults();
    return hooks;
}

void MatchHooks::ResetStatics() {
    g_gameOverMode = GameOverMode::NULL_MODE;
    // Replaces the whole table, so entries filled in by other code are dropped and must be set
    // again; only the mode and sound defaults remain.
    Get() = Defaults();
}

bool MatchHooks::HasHud() { return Ask(Get().hudExists, false); }

static const bool kRegistered = eng::RegisterStaticReset(&MatchHooks::ResetStatics);

}  // namespace game
