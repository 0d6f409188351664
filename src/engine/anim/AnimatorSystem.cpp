#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace eng {

AnimatorSystem& AnimatorSystem::Instance() {
    static AnimatorSystem* system = [] {
        static AnimatorSystem instance;
        World::Instance().AddSystem(&instance);
        return &instance;
    }();
    return *system;
}

namespace {
// Joins the frame at start-up, never from inside a system's callback (which
// would change the list being walked).
const bool kInstalled = (AnimatorSystem::Instance(), true);
}  // namespace

void AnimatorSystem::OnRender() {
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < animators_.size(); ++i)
        if (animators_[i]->isActiveAndEnabled()) animators_[i]->Advance(dt);
}

void AnimatorSystem::OnObjectDestroyed(GameObject& object) {
    // A joint going away must not leave a dangling pointer in its animator.
    for (Animator* a : animators_)
        if (a->Binds(object)) a->Rebind();
}

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), animator), animators_.end());
}

}  // namespace eng
