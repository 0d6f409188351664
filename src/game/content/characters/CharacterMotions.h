#pragma once
#include <vector>

#include "game/content/characters/CharacterPose.h"

namespace game {

// The authored motion of every clip: key poses at fractions of the clip's
// length. Stroke clips put the racket where the ball is when the figure
// strikes it, from a little before the moment the stroke timing implies.
// The player's and the opponent's figures have clips of the same lengths
// but their own contact poses.
class CharacterMotions {
public:
    struct Key {
        float at;  // fraction of the clip's length
        CharacterPose pose;

        bool operator==(const Key&) const = default;
    };

    // A groundstroke's hit clip has a twin for the return of a serve, which
    // kicks up higher and is met further behind the body.
    static std::vector<Key> KeysOf(int clipIndex, bool opponent, bool returningServe = false);
    // The relaxed walk of the store's preview (no position of the table).
    static std::vector<Key> WalkKeys();

    // Where the ball is met, relative to the feet in body space (the figure
    // faces +z, its forehand on +x), by stroke and side, in a rally or
    // returning a serve.
    static glm::vec3 ContactPoint(int stroke, bool opponent, bool returningServe = false);
    // The serve is met this high straight above the feet.
    static constexpr float kServeContactHeight = 2.8f;

    CharacterMotions() = delete;
};

}  // namespace game
