/*
 * Finds the joints and the hand-held ball of a figure by the paths CharacterSkeleton builds, so a
 * renamed joint is followed here without a change.
 */
#include "game/players/FigureJoints.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/players/CharacterSkeleton.h"

namespace game {
namespace {
using CS = CharacterSkeleton;

eng::Transform* JointOf(const eng::GameObject& root, int joint) {
    eng::GameObject* found = root.FindChild(CS::PathOf(joint));
    // A root without this joint gives null, which callers must expect.
    return found ? &found->transform : nullptr;
}
}  // namespace

eng::GameObject* FigureJoints::InHandBall(const eng::GameObject& root) {
    // Built on the first call and kept.
    static const std::string kPath = CS::PathOf(CS::BallInHand) + "/" + std::string(kInHandBallName);
    return root.FindChild(kPath);
}
eng::Transform* FigureJoints::RightHand(const eng::GameObject& root) { return JointOf(root, CS::RHand); }
eng::Transform* FigureJoints::RacketHead(const eng::GameObject& root) { return JointOf(root, CS::RacketHead); }

}  // namespace game
