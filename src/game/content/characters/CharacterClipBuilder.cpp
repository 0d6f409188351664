#include "game/content/characters/CharacterClipBuilder.h"

#include <array>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "game/players/CharacterClips.h"
#include "game/content/characters/CharacterMotions.h"
#include "game/content/characters/CharacterPose.h"
#include "game/players/CharacterSkeleton.h"

namespace game {
namespace {
using CS = CharacterSkeleton;

bool IsMarker(int joint) { return joint == CS::BallInHand || joint == CS::RacketHead; }

void AddKey(eng::AnimationClip& clip, float t, const SolvedPose& solved) {
    for (int j = 0; j < CS::kJointCount; ++j)
        if (!IsMarker(j)) clip.AddRotation(std::string(CS::kNames[j]), t, solved.rotation[j]);
    clip.AddRootOffset(t, solved.rootOffset);
}

// A contact pose as a plain one with the same outcome: its racket target and
// the hips its reach moved, both in the figure's own size.
CharacterPose Plain(const CharacterPose& pose, const SolvedPose& solved, float scale) {
    CharacterPose p = pose;
    if (pose.contact) {
        p.contact = false;
        p.racket = pose.racket / scale;
        p.hips = solved.rootOffset / scale;
    }
    return p;
}

CharacterPose Blend(const CharacterPose& a, const CharacterPose& b, float t) {
    CharacterPose p = a;
    p.hips = glm::mix(a.hips, b.hips, t);
    p.pelvisYaw = glm::mix(a.pelvisYaw, b.pelvisYaw, t);
    p.torso = glm::mix(a.torso, b.torso, t);
    p.head = glm::mix(a.head, b.head, t);
    p.racket = glm::mix(a.racket, b.racket, t);
    p.racketElbow = glm::mix(a.racketElbow, b.racketElbow, t);
    p.wrist = glm::mix(a.wrist, b.wrist, t);
    p.racketTwist = glm::mix(a.racketTwist, b.racketTwist, t);
    p.leftHand = glm::mix(a.leftHand, b.leftHand, t);
    p.leftElbow = glm::mix(a.leftElbow, b.leftElbow, t);
    p.leftFoot = glm::mix(a.leftFoot, b.leftFoot, t);
    p.rightFoot = glm::mix(a.rightFoot, b.rightFoot, t);
    return p;
}

// Between the authored keys the poses are solved again every few
// hundredths of the clip, so hands and feet follow their targets (a plain
// blend of joint rotations would let planted feet sink into the floor).
std::shared_ptr<eng::AnimationClip> BuildClip(const CharacterPoseSolver& solver, float scale, std::string_view name,
                                              const CharacterClips::Clip& row,
                                              const std::vector<CharacterMotions::Key>& keys) {
    constexpr float kStep = 0.025f;
    auto clip = std::make_shared<eng::AnimationClip>(std::string(name), row.length, row.wrap);
    for (size_t k = 0; k < keys.size(); ++k) {
        const SolvedPose solved = solver.Solve(keys[k].pose);
        AddKey(*clip, keys[k].at * row.length, solved);
        if (k + 1 == keys.size()) break;
        const CharacterPose from = Plain(keys[k].pose, solved, scale);
        const CharacterPose to = Plain(keys[k + 1].pose, solver.Solve(keys[k + 1].pose), scale);
        const float span = keys[k + 1].at - keys[k].at;
        const int steps = static_cast<int>(span / kStep);
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            AddKey(*clip, (keys[k].at + span * t) * row.length, solver.Solve(Blend(from, to, t)));
        }
    }
    return clip;
}

// The clips of one figure; a clip keyed alike for the other side is taken
// from `otherSide` (the same kind of figure on the other side, when built,
// whose clips sit at the same positions) rather than solved again.
std::shared_ptr<eng::AnimatorController> BuildController(const CharacterSkeleton& skeleton, bool opponent,
                                                         const eng::AnimatorController* otherSide) {
    using C = CharacterClips;
    using Keys = std::vector<CharacterMotions::Key>;
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->rootJoint = std::string(CS::kNames[CS::Root]);
    const CharacterPoseSolver solver(skeleton);
    // The clip for the next position of the table.
    auto build = [&](std::string_view name, const C::Clip& row, const Keys& keys, const Keys& otherSideKeys) {
        if (otherSide && keys == otherSideKeys) return otherSide->animationClips()[controller->animationClips().size()];
        return BuildClip(solver, skeleton.scale(), name, row, keys);
    };
    std::shared_ptr<eng::AnimationClip> idle;
    for (int i = 0; i < C::kClipCount; ++i) {
        // Both unread positions hold the idle clip itself.
        const bool isIdle = C::kClips[i].name.empty();
        if (isIdle && idle) {
            controller->AddClip(idle);
            continue;
        }
        auto clip = build(C::NameOf(i, skeleton.male()), C::kClips[i], CharacterMotions::KeysOf(i, opponent),
                          CharacterMotions::KeysOf(i, !opponent));
        if (isIdle) idle = clip;
        controller->AddClip(clip);
        controller->AddState(clip->name, i);
    }
    for (int s = 0; s < C::kStrokeCount; ++s) {
        if (!C::HasReturnPose(s)) continue;
        const int hit = C::kStrokes[s].hitClip;
        controller->AddClipAndState(build(C::ReturnStateOf(s), C::kClips[hit],
                                          CharacterMotions::KeysOf(hit, opponent, true),
                                          CharacterMotions::KeysOf(hit, !opponent, true)));
    }
    const Keys walk = CharacterMotions::WalkKeys();
    controller->AddClipAndState(build(C::kWalk.name, C::kWalk, walk, walk));
    return controller;
}

}  // namespace

std::shared_ptr<eng::AnimatorController> CharacterClipBuilder::ControllerOf(const CharacterSkeleton& skeleton,
                                                                           bool opponent) {
    // By kind (female, male) and side (player, opponent).
    static std::array<std::shared_ptr<eng::AnimatorController>, 4> built;
    auto slot = [&](bool side) -> std::shared_ptr<eng::AnimatorController>& {
        return built[(skeleton.male() ? 1 : 0) + (side ? 2 : 0)];
    };
    if (!slot(opponent)) slot(opponent) = BuildController(skeleton, opponent, slot(!opponent).get());
    return slot(opponent);
}

}  // namespace game
