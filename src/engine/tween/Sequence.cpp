/*
 * Lays tweens end to end on a timeline and plays it by elapsed time. Append and AppendInterval
 * grow loopDuration_, which gives the next step its start. Advance adds the frame's time, works
 * out the position within the current loop, and has Evaluate set the tweens to it. Reset must come
 * before a used sequence is filled again, since completion and kill flags otherwise stay set.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Sequences are recycled with their room kept; room for the steps of the
// longest of the game's slides up front means appending in play does not
// reach the heap.
Sequence::Sequence() {
    steps_.reserve(8);
    links_.reserve(8);
}

void Sequence::Reset() {
    steps_.clear();
    links_.clear();
    onComplete_ = nullptr;
    loopDuration_ = 0.f;
    elapsed_ = 0.f;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    unscaled_ = false;
    paused_ = false;
    killed_ = false;
    completed_ = false;
}

// Target and duration are read before the tween is moved away. A 0.5 s tween, a 0.2 s interval and
// a 0.3 s tween start their steps at 0 and 0.7 in a loop of 1 s.
Sequence& Sequence::Append(Tween tween) {
    if (tween.target()) links_.push_back(tween.target());
    float length = tween.duration();
    steps_.push_back(Step{std::move(tween), loopDuration_});
    loopDuration_ += length;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    loopDuration_ += std::max(seconds, 0.f);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    loops_ = loops;
    loopType_ = type;
    return *this;
}

Sequence& Sequence::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Sequence& Sequence::SetLink(GameObject* object) {
    if (object) links_.push_back(object);
    return *this;
}

Sequence& Sequence::Pause() {
    paused_ = true;
    return *this;
}

Sequence& Sequence::Play() {
    paused_ = false;
    return *this;
}

bool Sequence::LinkedTo(const GameObject& object) const {
    return std::find(links_.begin(), links_.end(), &object) != links_.end();
}

void Sequence::Evaluate(float t) {
    // Going backwards leaves the earliest step's start value in place when several steps drive one
    // property. Steps not yet begun have applied nothing, so they are skipped.
    for (size_t i = steps_.size(); i-- > 0;) {
        Step& s = steps_[i];
        if (s.start > t && s.begun) s.tween.Apply(0.f);
    }
    for (Step& s : steps_) {
        if (s.start > t) break;
        // Begin runs once per step; later loops replay from that same beginning.
        if (!s.begun) {
            s.begun = true;
            s.tween.Begin();
        }
        float d = s.tween.duration();
        // Steps already passed are held at 1, and a step without length jumps straight to its end.
        s.tween.Apply(d > 0.f ? std::clamp((t - s.start) / d, 0.f, 1.f) : 1.f);
    }
}

void Sequence::Advance(float dt) {
    if (!isPlaying()) return;
    elapsed_ += std::max(dt, 0.f);
    const bool finite = loops_ >= 0;
    const float total = finite ? loopDuration_ * static_cast<float>(loops_) : 0.f;
    // Zero loops give a total of 0, so the first advance applies the end state and completes.
    if (finite && elapsed_ >= total) {
        // The last loop ends forward, or backward for an even count of yoyo loops.
        bool backward = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        Evaluate(backward ? 0.f : loopDuration_);
        // Set before the callback, which therefore sees the sequence as no longer active.
        completed_ = true;
        if (onComplete_) onComplete_();
        return;
    }
    // Only an endless sequence gets here with an empty loop; it would divide by zero below.
    if (loopDuration_ <= 0.f) {
        Evaluate(0.f);
        return;
    }
    // With a 2 s yoyo loop, 3.5 s elapsed is loop 1 at local time 1.5; odd loops run backward, so
    // it is evaluated at 0.5.
    double loop = std::floor(static_cast<double>(elapsed_) / loopDuration_);
    float local = static_cast<float>(elapsed_ - loop * loopDuration_);
    bool backward = loopType_ == LoopType::Yoyo && static_cast<int64_t>(loop) % 2 == 1;
    Evaluate(backward ? loopDuration_ - local : local);
}

}  // namespace eng
