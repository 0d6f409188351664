#pragma once

namespace game {

// The "run" line of the events file: a body sets off for the contact point
// of the coming ball, with the time its run takes, the time the ball needs
// to reach the contact's depth and the stroke's reach-hit time (the run is
// in time when the ball needs no less than the run and the swing together).
class RunEvent {
public:
    static void Emit(bool ai, int runMode, float runTime, float ballTime);

    RunEvent() = delete;
};

}  // namespace game
