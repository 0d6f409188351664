#pragma once

namespace game {

// The "run" line of the events file: a body sets off for the contact point
// of the coming ball, with the time its run takes and the time the ball
// needs to reach the contact's depth (the run is in time when the ball needs
// no less).
class RunEvent {
public:
    static void Emit(bool ai, int runMode, float runTime, float ballTime);

    RunEvent() = delete;
};

}  // namespace game
