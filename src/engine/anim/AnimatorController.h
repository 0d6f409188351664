#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

// A figure's clips in one table, read by position, and its named states, each
// playing one clip of the table.
class AnimatorController {
public:
    struct State {
        std::string name;
        int clip;
    };

    // The joint that clips' root offsets move (the hips of a figure).
    std::string rootJoint = "Hips";

    // Adds a clip at the next position and returns that position.
    int AddClip(std::shared_ptr<AnimationClip> clip);
    // A state playing the clip at `clipIndex`; a later state of the same name replaces it.
    void AddState(std::string name, int clipIndex);
    // A clip and a state of the clip's own name.
    int AddClipAndState(std::shared_ptr<AnimationClip> clip);

    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips_; }
    // The clip at a position, or null when there is none.
    AnimationClip* ClipAt(int index) const;
    const State* FindState(std::string_view name) const;
    size_t longestStateName() const;

private:
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<State> states_;
};

}  // namespace eng
