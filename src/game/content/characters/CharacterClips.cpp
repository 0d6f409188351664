/*
 * Turns the authored key poses of the clip table into animation clips for one figure and collects
 * them in an animator controller. BuildController walks the table in order, BuildClip solves each
 * pose against the figure's skeleton, and a clip's position in the controller stays equal to its
 * table index.
 */
#include "game/content/characters/CharacterClips.h"

#include <string>

#include "engine/anim/AnimatorController.h"
#include "game/content/characters/CharacterMotions.h"
#include "game/content/characters/CharacterPose.h"
#include "game/content/characters/CharacterSkeleton.h"

namespace game {
namespace {
using CS = CharacterSkeleton;

bool IsMarker(int joint) { return joint == CS::BallInHand || joint == CS::RacketHead; }

// Key times are fractions of the clip: a key at 0.5 in a clip of length 0.8 lands at 0.4. Marker
// joints get no rotation keys.
std::shared_ptr<eng::AnimationClip> BuildClip(const CharacterPoseSolver& solver, int index, bool male) {
    const CharacterClips::Clip& spec = CharacterClips::kClips[index];
    auto clip = std::make_shared<eng::AnimationClip>(std::string(CharacterClips::NameOf(index, male)), spec.length,
                                                     spec.wrap);
    for (const CharacterMotions::Key& key : CharacterMotions::KeysOf(index)) {
        const SolvedPose solved = solver.Solve(key.pose);
        const float t = key.at * spec.length;
        for (int j = 0; j < CS::kJointCount; ++j)
            if (!IsMarker(j))
                clip->AddRotation(std::string(CS::kNames[j]), t, solved.rotation[j]);
        clip->AddRootOffset(t, solved.rootOffset);
    }
    return clip;
}
}  // namespace

// Each side has its own late list, so one clip can start at 0.2 for the opponent and 0.1 for the
// player.
float CharacterClips::StartOf(int clip, bool opponent) {
    auto late = [clip](const auto& list) {
        for (int c : list)
            if (c == clip) return true;
        return false;
    };
    return (opponent ? late(kOpponentLateStarts) : late(kPlayerLateStarts)) ? 0.2f : 0.1f;
}

// An index outside the table gives an empty name; an unnamed row gives the idle state of that sex.
std::string_view CharacterClips::NameOf(int index, bool male) {
    if (index < 0 || index >= kClipCount) return {};
    return kClips[index].name.empty() ? IdleState(male) : kClips[index].name;
}

std::shared_ptr<eng::AnimatorController> CharacterClips::BuildController(const CharacterSkeleton& skeleton) {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->rootJoint = std::string(CS::kNames[CS::Root]);
    const CharacterPoseSolver solver(skeleton);
    std::shared_ptr<eng::AnimationClip> idle;
    for (int i = 0; i < kClipCount; ++i) {
        // Both unread positions hold the idle clip itself.
        const bool isIdle = kClips[i].name.empty();
        // The repeated idle adds a clip but no second state, which keeps later indices aligned.
        if (isIdle && idle) {
            controller->AddClip(idle);
            continue;
        }
        auto clip = BuildClip(solver, i, skeleton.male());
        if (isIdle) idle = clip;
        controller->AddClip(clip);
        controller->AddState(clip->name, i);
    }
    return controller;
}

}  // namespace game
