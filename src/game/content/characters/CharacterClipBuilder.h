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
    // The player's figure or the opponent's.
    static std::shared_ptr<eng::AnimatorController> BuildController(const CharacterSkeleton& skeleton, bool opponent);

    CharacterClipBuilder() = delete;
};

}  // namespace game
