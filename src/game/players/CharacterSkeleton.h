#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/anim/Skeleton.h"

namespace game {

// The jointed rig shared by the four tennis figures: a biped skeleton with a
// marker joint at the racket head and one at the ball held in the left hand.
// Body space: feet on y = 0, +x to the figure's right, +z the way it faces.
// The female figure is the male one scaled to her height.
class CharacterSkeleton {
public:
    enum Joint : int {
        Root,  // moved by the clips' root offsets
        Pelvis,
        Spine,
        Spine1,
        Spine2,
        Neck,
        Head,
        LClavicle,
        LUpperArm,
        LForearm,
        LHand,
        BallInHand,
        RClavicle,
        RUpperArm,
        RForearm,
        RHand,
        RacketHead,
        LThigh,
        LCalf,
        LFoot,
        RThigh,
        RCalf,
        RFoot,
        kJointCount
    };

    static constexpr float kMaleHeight = 1.85f;
    static constexpr float kFemaleHeight = 1.75f;

    static constexpr std::array<std::string_view, kJointCount> kNames = {
        "Bip001",          "Bip001 Pelvis",     "Bip001 Spine",       "Bip001 Spine1",     "Bip001 Spine2",
        "Bip001 Neck",     "Bip001 Head",       "Bip001 L Clavicle",  "Bip001 L UpperArm", "Bip001 L Forearm",
        "Bip001 L Hand",   "TennisStartPosition", "Bip001 R Clavicle", "Bip001 R UpperArm", "Bip001 R Forearm",
        "Bip001 R Hand",   "RacketHead",        "Bip001 L Thigh",     "Bip001 L Calf",     "Bip001 L Foot",
        "Bip001 R Thigh",  "Bip001 R Calf",     "Bip001 R Foot"};

    explicit CharacterSkeleton(bool male);

    bool male() const { return male_; }
    // Female sizes relative to male ones.
    float scale() const { return scale_; }
    int parent(int joint) const { return kParents[joint]; }
    // Rest offset of a joint from its parent (rest rotations are all identity).
    const glm::vec3& offset(int joint) const { return offsets_[joint]; }
    float length(int from, int to) const;  // rest distance between two joints

    // The engine skeleton, for building the joint objects.
    eng::Skeleton Build() const;
    // A joint's path below the figure's root object, "Bip001/Bip001 Pelvis/...".
    static const std::string& PathOf(int joint);

private:
    static constexpr std::array<int, kJointCount> kParents = {
        -1, Root, Pelvis, Spine, Spine1, Spine2, Neck, Neck, LClavicle, LUpperArm, LForearm, LHand,
        Neck, RClavicle, RUpperArm, RForearm, RHand, Pelvis, LThigh, LCalf, Pelvis, RThigh, RCalf};

    bool male_;
    float scale_;
    std::array<glm::vec3, kJointCount> offsets_;
};

}  // namespace game
