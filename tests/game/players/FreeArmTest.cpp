// In a one-handed forehand the free arm stays by the body: the left hand
// keeps below the shoulders and close to the chest through the whole swing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/content/characters/CharacterModel.h"
#include "game/players/CharacterClips.h"
#include "game/players/CharacterSkeleton.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/store/Store.h"
#include "support/Frames.h"

namespace game {
namespace {
using C = CharacterClips;
using CS = CharacterSkeleton;
using PAC = PlayerAnimationControl;

// A path that finds no joint gives a point 1e9 out on each axis instead of a null read, so a
// figure without the left hand fails both limits below.
glm::vec3 JointPosition(const eng::GameObject& root, int joint) {
    const eng::GameObject* found = root.FindChild(CS::PathOf(joint));
    return found ? found->transform.position() : glm::vec3(1e9f);
}

class FreeArm : public testing::TestWithParam<std::tuple<std::string_view, int>> {};

// Each case plays the ready state and then the hit state of one stroke on one figure, and keeps
// the worst height and reach seen over both.
TEST_P(FreeArm, StaysByTheBodyThroughAOneHandedForehand) {
    const auto [path, stroke] = GetParam();
    CharacterModel::RegisterPrefabs();
    eng::GameObject* root = eng::Resources::Instantiate(path);
    ASSERT_NE(root, nullptr);
    // The table asserted next is built when the player's component starts, which takes a frame.
    test::RunFrames(1);
    ASSERT_TRUE(PAC::timingTableBuilt);
    auto* anim = root->GetComponent<eng::Animator>();
    auto* control = root->GetComponent<PAC>();
    // The limits are for the male size; the girl's shrink by the ratio of the two heights.
    const float scale = path == Store::girl_player ? CS::kFemaleHeight / CS::kMaleHeight : 1.f;
    // Hand minus shoulder is negative while the hand hangs low, so the maximum must start far
    // below zero; starting at 0 would break the -0.25 limit at once.
    float highest = -1e9f, farthest = 0.f;
    for (bool hit : {false, true}) {
        control->PlayPlayerAnimation(hit ? PAC::HitStateOf(stroke) : PAC::ReadyStateOf(stroke));
        anim->Advance(0.f);
        // 45 steps of 1/60 s cover 0.75 s of each state, moved by the animator alone while game
        // time stands still.
        for (int frame = 0; frame < 45; ++frame) {
            const glm::vec3 hand = JointPosition(*root, CS::LHand);
            const glm::vec3 shoulder = JointPosition(*root, CS::LUpperArm);
            const glm::vec3 chest = JointPosition(*root, CS::Spine2);
            highest = std::max(highest, hand.y - shoulder.y);
            farthest = std::max(farthest, glm::distance(hand, chest));
            anim->Advance(1.f / 60.f);
        }
    }
    EXPECT_LT(highest, -0.25f * scale) << "the hand rises towards the shoulder";
    EXPECT_LT(farthest, 0.5f * scale) << "the arm floats clear of the body";
}

INSTANTIATE_TEST_SUITE_P(Figures, FreeArm,
                         testing::Combine(testing::Values(Store::man_player, Store::girl_player),
                                          testing::Values(int(C::forehandAfterLand), int(C::rightHandBackspin),
                                                          int(C::forehandBlock), int(C::rightHandVolley))));

}  // namespace
}  // namespace game
