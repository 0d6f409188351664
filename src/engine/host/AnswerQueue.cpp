/*
 * Counts the waiting answers down by the frame's time, moves the due ones to a second list and
 * calls them from there.
 */
#include "engine/host/AnswerQueue.h"

#include <algorithm>

namespace eng {

AnswerQueue::AnswerQueue() {
    pending_.reserve(16);
    due_.reserve(16);
}

void AnswerQueue::Add(float delaySeconds, std::function<void()> answer) {
    if (answer) pending_.push_back({delaySeconds, std::move(answer)});
}

void AnswerQueue::Run(float unscaledDelta) {
    if (pending_.empty()) return;
    for (Entry& e : pending_) e.remaining -= unscaledDelta;
    // Stable, so answers due together run in the order they were added. A remaining time of
    // exactly 0 is due.
    auto notDue =
        std::stable_partition(pending_.begin(), pending_.end(), [](const Entry& e) { return e.remaining > 0.f; });
    due_.assign(std::make_move_iterator(notDue), std::make_move_iterator(pending_.end()));
    pending_.erase(notDue, pending_.end());
    // Answers run after the list is settled: they may add new ones.
    for (Entry& e : due_) e.answer();
    due_.clear();
}

}  // namespace eng
