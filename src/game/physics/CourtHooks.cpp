/*
 * Keeps one set of hooks for the process, created at first use and emptied by the static reset.
 */
#include "game/physics/CourtHooks.h"

#include "engine/core/StaticReset.h"

namespace game {

CourtHooks& CourtHooks::Get() {
    static CourtHooks hooks;
    return hooks;
}

void CourtHooks::ResetStatics() { Get() = CourtHooks{}; }

static const bool kRegistered = eng::RegisterStaticReset(&CourtHooks::ResetStatics);

}  // namespace game
