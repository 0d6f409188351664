/*
 * Keeps a shared pointer to this plane's collider, cleared without deleting it on destroy and
 * static reset.
 */
#include "game/physics/Planenet1.h"

#include "engine/core/StaticReset.h"

namespace game {

eng::BoxCollider* Planenet1::pain1 = nullptr;

void Planenet1::OnDestroy() { pain1 = nullptr; }
void Planenet1::ResetStatics() { pain1 = nullptr; }

static const bool kRegistered = eng::RegisterStaticReset(&Planenet1::ResetStatics);

}  // namespace game
