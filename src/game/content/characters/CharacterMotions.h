#pragma once
#include <vector>

#include "game/content/characters/CharacterPose.h"

namespace game {

// The authored motion of every clip: key poses at fractions of the clip's
// length. Stroke clips put the racket on the contact point that the movement
// code plans for that stroke, at the moment the stroke timing implies.
class CharacterMotions {
public:
    struct Key {
        float at;  // fraction of the clip's length
        CharacterPose pose;
    };

    static std::vector<Key> KeysOf(int clipIndex);
    // The relaxed walk of the store's preview (no position of the table).
    static std::vector<Key> WalkKeys();

    // Where the ball is met, relative to the feet in body space, by stroke:
    // between the player's and the opponent's planned contact offsets and
    // the heights the stroke planners take the ball at.
    static glm::vec3 ContactPoint(int stroke);
    // The serve is met this high straight above the feet.
    static constexpr float kServeContactHeight = 2.8f;

    CharacterMotions() = delete;
};

}  // namespace game
