#include "game/players/CharacterSkeleton.h"

#include <string>

namespace game {
namespace {
// Male rest offsets in metres: hips at 0.98 m, shoulders at 1.46 m, head top
// at about 1.82 m (hair and cap bring him to 1.85 m).
constexpr std::array<glm::vec3, CharacterSkeleton::kJointCount> kMaleOffsets = {{
    {0.f, 0.98f, 0.f},     // Root
    {0.f, 0.f, 0.f},       // Pelvis
    {0.f, 0.08f, 0.f},     // Spine
    {0.f, 0.14f, 0.f},     // Spine1
    {0.f, 0.14f, 0.f},     // Spine2
    {0.f, 0.16f, 0.f},     // Neck (1.50)
    {0.f, 0.07f, 0.f},     // Head (1.57)
    {-0.04f, -0.04f, 0.f}, // LClavicle
    {-0.15f, 0.f, 0.f},    // LUpperArm: the shoulder
    {0.f, -0.30f, 0.f},    // LForearm: the elbow
    {0.f, -0.27f, 0.f},    // LHand: the wrist
    {0.f, -0.08f, 0.03f},  // BallInHand
    {0.04f, -0.04f, 0.f},  // RClavicle
    {0.15f, 0.f, 0.f},     // RUpperArm
    {0.f, -0.30f, 0.f},    // RForearm
    {0.f, -0.27f, 0.f},    // RHand
    {0.f, -0.55f, 0.f},    // RacketHead: centre of the strings
    {-0.10f, -0.05f, 0.f}, // LThigh: the hip joint
    {0.f, -0.43f, 0.f},    // LCalf: the knee
    {0.f, -0.42f, 0.f},    // LFoot: the ankle
    {0.10f, -0.05f, 0.f},  // RThigh
    {0.f, -0.43f, 0.f},    // RCalf
    {0.f, -0.42f, 0.f},    // RFoot
}};
}  // namespace

CharacterSkeleton::CharacterSkeleton(bool male)
    : male_(male), scale_(male ? 1.f : kFemaleHeight / kMaleHeight) {
    for (int j = 0; j < kJointCount; ++j) offsets_[j] = kMaleOffsets[j] * scale_;
    // The racket is the same size in every hand.
    offsets_[RacketHead] = kMaleOffsets[RacketHead];
}

float CharacterSkeleton::length(int from, int to) const {
    glm::vec3 sum(0.f);
    for (int j = to; j != from && j >= 0; j = kParents[j]) sum += offsets_[j];
    return glm::length(sum);
}

eng::Skeleton CharacterSkeleton::Build() const {
    eng::Skeleton skeleton;
    for (int j = 0; j < kJointCount; ++j) skeleton.Add(std::string(kNames[j]), kParents[j], offsets_[j]);
    return skeleton;
}

const std::string& CharacterSkeleton::PathOf(int joint) {
    // Made once: strokes and serves look joints up by path during play.
    static const std::array<std::string, kJointCount> kPaths = [] {
        std::array<std::string, kJointCount> paths;
        for (int joint = 0; joint < kJointCount; ++joint) {
            std::string path(kNames[joint]);
            for (int j = kParents[joint]; j >= 0; j = kParents[j]) path = std::string(kNames[j]) + "/" + path;
            paths[joint] = path;
        }
        return paths;
    }();
    return kPaths[joint];
}

}  // namespace game
