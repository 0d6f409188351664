/*
 * Writes one "run" line to the event log, looking up the reach time in RunPlanner by run mode;
 * with logging off it returns first.
 */
#include "game/players/RunEvent.h"

#include "engine/core/EventLog.h"
#include "game/players/RunPlanner.h"

namespace game {

void RunEvent::Emit(bool ai, int runMode, float runTime, float ballTime) {
    if (!eng::EventLog::enabled()) return;
    eng::EventLog::Emit("run")
        .Str("side", ai ? "AI_PLAYER" : "PLAYER")
        .Int("run_mode", runMode)
        .Num("run_time", runTime)
        .Num("ball_time", ballTime)
        .Num("reach_time", RunPlanner::TimingOf(runMode).reachHit);
}

}  // namespace game
