/*
 * Gathers pixel boxes into a small disjoint set that may cover more than was added, but never
 * less.
 */
#include "engine/render/CoveredArea.h"

#include <algorithm>

namespace eng {
namespace {
bool Meet(const CoveredArea::Box& a, const CoveredArea::Box& b) {
    // With <=, boxes that share only an edge meet: [0,4) and [4,8) join into [0,8).
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

CoveredArea::Box Join(const CoveredArea::Box& a, const CoveredArea::Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
}  // namespace

void CoveredArea::SetWhole() {
    whole_ = true;
    count_ = 0;
}

void CoveredArea::SetEmpty() {
    whole_ = false;
    count_ = 0;
}

void CoveredArea::Add(Box box) {
    if (whole_ || box.x1 <= box.x0 || box.y1 <= box.y0) return;
    // A joined box may reach others, so joining goes on until none is met.
    for (int i = 0; i < count_;) {
        if (Meet(box, boxes_[i])) {
            box = Join(box, boxes_[i]);
            // The last box fills the gap, and the scan restarts because the grown box may reach
            // ones already passed.
            boxes_[i] = boxes_[--count_];
            i = 0;
        } else {
            ++i;
        }
    }
    if (count_ == kMaxBoxes) {
        box = Join(box, boxes_[--count_]);
        // One slot is now free, so this second call cannot find the array full again.
        Add(box);
        return;
    }
    boxes_[count_++] = box;
}

}  // namespace eng
