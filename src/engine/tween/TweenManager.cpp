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
    return *manager;
}

std::shared_ptr<Sequence> TweenManager::Play() {
    auto sequence = std::make_shared<Sequence>();
    Instance().sequences_.push_back(sequence);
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
