#pragma once
#include <functional>
#include <vector>

namespace eng {

// Answers a host gives later: each runs once its delay (unscaled seconds) has
// passed, on the main loop. An answer may queue further answers.
class AnswerQueue {
public:
    AnswerQueue();
    void Add(float delaySeconds, std::function<void()> answer);
    void Run(float unscaledDelta);
    bool empty() const { return pending_.empty(); }
    void Clear() { pending_.clear(); }

private:
    struct Entry {
        float remaining;
        std::function<void()> answer;
    };
    std::vector<Entry> pending_;
    std::vector<Entry> due_;
};

}  // namespace eng
