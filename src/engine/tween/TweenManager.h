#pragma once
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Sequence.h"

namespace eng {

// Drives every running sequence at each frame start, on scaled or unscaled
// time as each sequence asks, and drops those that ended, were killed or lost
// a target.
class TweenManager : public EngineSystem {
public:
    static TweenManager& Instance();
    // Starts a new sequence (it advances from the next frame on) and returns it.
    static std::shared_ptr<Sequence> Play();
    // Kills every sequence linked to this object.
    static void Kill(const GameObject& object);
    static size_t runningCount();
    static void ResetStatics();

    int order() const override { return -100; }
    void OnFrameStart() override;
    void OnObjectDestroyed(GameObject& object) override;

private:
    // Sequences are reused once every handle is gone, with the room their
    // lists grew, and their shared counts come from a pool too: once as many
    // sequences have run at once as a screen needs, starting one allocates nothing.
    struct Recycle {
        void operator()(Sequence* sequence) const;
    };
    template <class T>
    struct PoolAllocator;

    TweenManager() = default;
    void Prefill();

    std::vector<std::shared_ptr<Sequence>> sequences_;
    std::vector<Sequence*> spare_;
    bool inWorld_ = false;
    bool prefilled_ = false;
};

}  // namespace eng
