#pragma once
#include "game/physics/RacketAngles.h"
#include "game/physics/RacketImpact.h"
#include "game/physics/ReceiverPlanner.h"
#include "game/physics/ShotAiming.h"
#include "game/physics/StrokePlanner.h"

namespace game {

// The shot maths under one name: the racket impact, the aiming from the swipe,
// the racket angle tables, the stroke planners and the receiver planning.
struct TennisHitForce : RacketImpact, ShotAiming, RacketAngles, StrokePlanner, ReceiverPlanner {
    TennisHitForce() = delete;
};

}  // namespace game
