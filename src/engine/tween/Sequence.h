#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class GameObject;

// Tweens and pauses played one after another, once or looping. Made by
// TweenManager::Play, which drives it every frame on scaled or unscaled time;
// the maker may drop the handle, the manager keeps the sequence until it ends,
// is killed or one of its targets is destroyed.
class Sequence {
public:
    enum class LoopType { Restart, Yoyo };

    Sequence();

    Sequence& Append(Tween tween);
    Sequence& AppendInterval(float seconds);
    // loops < 0 repeats without end; 1 plays once.
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled sequences advance while the time scale is 0.
    Sequence& SetUpdate(bool unscaledTime);
    Sequence& OnComplete(std::function<void()> callback);
    // The sequence dies with this object even if no tween names it.
    Sequence& SetLink(GameObject* object);
    Sequence& Pause();
    Sequence& Play();

    void Kill() { killed_ = true; }
    bool active() const { return !killed_ && !completed_; }
    bool isPlaying() const { return active() && !paused_; }
    bool unscaled() const { return unscaled_; }
    bool completed() const { return completed_; }
    // Length of one loop in seconds.
    float duration() const { return loopDuration_; }
    float elapsed() const { return elapsed_; }
    bool LinkedTo(const GameObject& object) const;

    // Moves the sequence on by dt seconds (called by the manager).
    void Advance(float dt);

private:
    friend class TweenManager;
    // Back to a new sequence's state, keeping the lists' room (the manager reuses sequences).
    void Reset();

    struct Step {
        Tween tween;
        float start;  // offset in the loop
        bool begun = false;
    };
    // Puts every property where the loop stands at time t: steps not reached
    // yet are rewound (last first), reached ones applied in order.
    void Evaluate(float t);

    std::vector<Step> steps_;
    std::vector<GameObject*> links_;
    std::function<void()> onComplete_;
    float loopDuration_ = 0.f;
    float elapsed_ = 0.f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool completed_ = false;
};

}  // namespace eng
