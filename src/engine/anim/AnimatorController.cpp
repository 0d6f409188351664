/*
 * Keeps the clip table and the named states, which refer to clips by position; clips are only
 * appended, so a position stays good.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace eng {

int AnimatorController::AddClip(std::shared_ptr<AnimationClip> clip) {
    clips_.push_back(std::move(clip));
    return static_cast<int>(clips_.size()) - 1;
}

void AnimatorController::AddState(std::string name, int clipIndex) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it != states_.end())
        it->clip = clipIndex;
    else
        states_.push_back(State{std::move(name), clipIndex});
}

int AnimatorController::AddClipAndState(std::shared_ptr<AnimationClip> clip) {
    // Read before the move below empties `clip`. A null clip still takes a position.
    std::string name = clip ? clip->name : std::string();
    int index = AddClip(std::move(clip));
    AddState(std::move(name), index);
    return index;
}

// Any index may be asked for, including the -1 Animator uses for no clip.
AnimationClip* AnimatorController::ClipAt(int index) const {
    if (index < 0 || index >= static_cast<int>(clips_.size())) return nullptr;
    return clips_[index].get();
}

// The pointer goes into states_, so a later AddState may invalidate it.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

size_t AnimatorController::longestStateName() const {
    size_t longest = 0;
    for (const State& s : states_) longest = std::max(longest, s.name.size());
    return longest;
}

}  // namespace eng
