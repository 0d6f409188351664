/*
 * Holds the collider pointer shared for this plane; destroy and static reset null it, deleting
 * nothing.
 */
#include "game/physics/Planenet2.h"

#include "engine/core/StaticReset.h"

namespace game {

eng::BoxCollider* Planenet2::pain2 = nullptr;

void Planenet2::OnDestroy() { pain2 = nullptr; }
void Planenet2::ResetStatics() { pain2 = nullptr; }

static const bool kRegistered = eng::RegisterStaticReset(&Planenet2::ResetStatics);

}  // namespace game
