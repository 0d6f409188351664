#include "app/FramePacer.h"

#include <algorithm>
#include <utility>

namespace app {
namespace {
// A frame that waited for the display takes about one refresh period; one
// that did not comes well before. The average of the last few frames decides,
// so that one frame alone does not.
constexpr double kHeldShare = 0.9;
constexpr double kAveraging = 0.1;
}  // namespace

FramePacer::FramePacer(double displayRate, Clock clock, Sleep sleep)
    : clock_(std::move(clock)), sleep_(std::move(sleep)) {
    displayPeriod_ = 1.0 / (displayRate > 0.0 ? displayRate : kMaxUnsyncedRate);
    unsyncedPeriod_ = std::max(displayPeriod_, 1.0 / kMaxUnsyncedRate);
    lastShown_ = clock_();
    nextDue_ = lastShown_ + unsyncedPeriod_;
}

bool FramePacer::vsyncHolds() const { return averageFrame_ >= kHeldShare * displayPeriod_; }

void FramePacer::FrameShown() {
    const double now = clock_();
    // A slow frame (a scene loading) counts as one that waited, no more.
    const double frame = std::min(now - lastShown_, displayPeriod_);
    averageFrame_ += (frame - averageFrame_) * kAveraging;
    double shown = now;
    if (!vsyncHolds() && now < nextDue_) {
        sleep_(nextDue_ - now);
        // Counted from the due time, so sleeps that overrun a little do not add up.
        shown = nextDue_;
    }
    nextDue_ = shown + unsyncedPeriod_;
    lastShown_ = clock_();
}

}  // namespace app
