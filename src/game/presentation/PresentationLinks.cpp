/*
 * Holds the single link table, built on first use so that owners can register at any time, and
 * emptied by the static reset.
 */
#include "game/presentation/PresentationLinks.h"

#include "engine/core/StaticReset.h"

namespace game {

PresentationLinks& PresentationLinks::Get() {
    static PresentationLinks links;
    return links;
}

void PresentationLinks::ResetStatics() { Get() = PresentationLinks{}; }

static const bool kRegistered = eng::RegisterStaticReset(&PresentationLinks::ResetStatics);

}  // namespace game
