#pragma once
#include <memory>

namespace eng {
class AnimatorController;
}

namespace game {

class CharacterSkeleton;

// Keys every clip of CharacterClips for one figure from its authored poses,
// and gives the figure's animator a state per clip.
class CharacterClipBuilder {
public:
    // The player's figure or the opponent's. The clips are constant assets,
    // solved once per process for each kind of figure and side and shared by
    // every figure of that kind in every scene, and between the two sides
    // where they are keyed alike (a figure only ever sets a clip's wrap mode
    // to the one in the clip table).
    static std::shared_ptr<eng::AnimatorController> ControllerOf(const CharacterSkeleton& skeleton, bool opponent);

    CharacterClipBuilder() = delete;
};

}  // namespace game
