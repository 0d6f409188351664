#pragma once
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/players/CharacterSkeleton.h"

namespace game {

// One key pose of a figure, described the way an animator thinks of it:
// where the racket head, the left hand and the feet are (body space, male
// metres: the female figure's poses are scaled to her size), how the hips
// move and how the torso and head turn. Solve() turns it into joint rotations.
struct CharacterPose {
    glm::vec3 hips{0.f};           // root offset
    float pelvisYaw = 0.f;         // degrees, about the vertical
    glm::vec3 torso{0.f};          // Euler degrees (pitch, yaw, roll), spread over the spine
    glm::vec3 head{0.f};           // Euler degrees
    glm::vec3 racket{0.3f, 0.45f, 0.35f};  // centre of the racket head
    glm::vec3 racketElbow{0.3f, -0.5f, -0.6f};  // the way the right elbow points
    float wrist = 35.f;            // degrees the racket is cocked from the forearm
    float racketTwist = 0.f;       // turn of the racket about the forearm
    glm::vec3 leftHand{-0.3f, 0.9f, 0.2f};
    glm::vec3 leftElbow{-0.5f, -0.5f, -0.3f};
    glm::vec3 leftFoot{-0.13f, 0.08f, 0.f};   // ankles
    glm::vec3 rightFoot{0.13f, 0.08f, 0.f};
    // A contact pose: the racket target is absolute (not scaled with the
    // figure), and the hips move towards it when the arm cannot reach.
    bool contact = false;

    bool operator==(const CharacterPose&) const = default;
};

// Joint rotations (relative to the rest pose) and the root offset of a pose.
struct SolvedPose {
    std::array<glm::quat, CharacterSkeleton::kJointCount> rotation;
    glm::vec3 rootOffset{0.f};
};

class CharacterPoseSolver {
public:
    explicit CharacterPoseSolver(const CharacterSkeleton& skeleton) : skeleton_(skeleton) {}

    SolvedPose Solve(const CharacterPose& pose) const;
    // Forward kinematics: a joint's position in body space.
    glm::vec3 PositionOf(const SolvedPose& solved, int joint) const;
    // Furthest the racket head gets from the right shoulder with a given wrist angle.
    float RacketReach(float wristDegrees) const;

private:
    struct Frame {
        glm::vec3 position;
        glm::quat rotation;
    };
    Frame WorldOf(const SolvedPose& solved, int joint) const;
    // Two-bone chain from `base`: bone `upper` then an end segment given in the
    // lower bone's frame; sets both bones' rotations so the end reaches `target`.
    void SolveLimb(SolvedPose& solved, int upper, int lower, const glm::vec3& endInLower, const glm::vec3& target,
                   const glm::vec3& pole) const;

    const CharacterSkeleton& skeleton_;
};

}  // namespace game
