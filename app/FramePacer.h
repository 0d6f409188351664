#pragma once
#include <functional>

namespace app {

// Keeps a window's frames to the display's rate. Where the swap waits for the
// display (vsync holds) the display paces the loop and this never sleeps;
// where it does not (a virtual display, a driver that ignores the swap
// interval), it sleeps so that frames come no faster than the display's rate
// and at most 60 a second.
class FramePacer {
public:
    static constexpr double kMaxUnsyncedRate = 60.0;

    using Clock = std::function<double()>;      // seconds, never going back
    using Sleep = std::function<void(double)>;  // seconds
    // `displayRate` is the display's refresh rate, 0 when unknown (taken as 60).
    FramePacer(double displayRate, Clock clock, Sleep sleep);

    // Called once each frame has been shown; sleeps when the frame came early.
    void FrameShown();

private:
    // Whether the last frames waited for the display.
    bool vsyncHolds() const;

    Clock clock_;
    Sleep sleep_;
    double displayPeriod_;
    double unsyncedPeriod_;
    double lastShown_;
    double averageFrame_ = 0.0;  // of the frames' own time, sleeps left out
    double nextDue_;
};

}  // namespace app
