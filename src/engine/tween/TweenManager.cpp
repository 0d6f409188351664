#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace eng {

static const bool kRegistered = RegisterStaticReset(&TweenManager::ResetStatics);

TweenManager& TweenManager::Instance() {
    // Never destroyed: objects destroyed at exit still report to it.
    static TweenManager* manager = new TweenManager;
    if (!manager->inWorld_) {
        World::Instance().AddSystem(manager);
        manager->inWorld_ = true;
    }
    if (!manager->prefilled_) manager->Prefill();
    return *manager;
}

// More sequences made up front than a screen runs at once (the end of a
// game slides in a dozen), so the first big screen of a match does not
// reach the heap either.
void TweenManager::Prefill() {
    prefilled_ = true;
    constexpr size_t kSequences = 32;
    std::vector<std::shared_ptr<Sequence>> made;
    made.reserve(kSequences);
    sequences_.reserve(kSequences);
    spare_.reserve(kSequences);
    for (size_t i = 0; i < kSequences; ++i) made.push_back(Play());
    sequences_.clear();
}

// Hands out blocks of one size (a shared count) from a free list that only grows.
template <class T>
struct TweenManager::PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    static std::vector<void*>& FreeBlocks() {
        static std::vector<void*>* blocks = new std::vector<void*>;  // never destroyed, as the manager
        return *blocks;
    }
    T* allocate(size_t n) {
        std::vector<void*>& blocks = FreeBlocks();
        if (n != 1 || blocks.empty()) return static_cast<T*>(::operator new(n * sizeof(T)));
        void* block = blocks.back();
        blocks.pop_back();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t n) {
        if (n == 1)
            FreeBlocks().push_back(block);
        else
            ::operator delete(block);
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

void TweenManager::Recycle::operator()(Sequence* sequence) const {
    sequence->Reset();
    Instance().spare_.push_back(sequence);
}

std::shared_ptr<Sequence> TweenManager::Play() {
    TweenManager& manager = Instance();
    Sequence* fresh = nullptr;
    if (manager.spare_.empty()) {
        fresh = new Sequence;
    } else {
        fresh = manager.spare_.back();
        manager.spare_.pop_back();
    }
    std::shared_ptr<Sequence> sequence(fresh, Recycle{}, PoolAllocator<Sequence>{});
    manager.sequences_.push_back(sequence);
    return sequence;
}

void TweenManager::Kill(const GameObject& object) {
    for (auto& s : Instance().sequences_)
        if (s->LinkedTo(object)) s->Kill();
}

size_t TweenManager::runningCount() {
    auto& all = Instance().sequences_;
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [](auto& s) { return s->active(); }));
}

void TweenManager::ResetStatics() { Instance().sequences_.clear(); }

void TweenManager::OnFrameStart() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // By index: a completion callback may start new sequences.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        std::shared_ptr<Sequence> s = sequences_[i];
        s->Advance(s->unscaled() ? unscaled : scaled);
    }
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s->active(); }),
                     sequences_.end());
}

void TweenManager::OnObjectDestroyed(GameObject& object) { Kill(object); }

}  // namespace eng
