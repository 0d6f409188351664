#include <gtest/gtest.h>

#include <cmath>

#include "CharacterFixture.h"
#include "game/players/CharacterClips.h"
#include "game/players/CharacterSkeleton.h"

namespace game {
namespace {
using C = CharacterClips;
using CS = CharacterSkeleton;

class ClipPoses : public testing::TestWithParam<std::tuple<bool, int>> {};

// No clip of either figure takes a foot under the floor (a shoe's sole is
// 8 cm below the ankle at the male size) or produces a broken joint.
TEST_P(ClipPoses, FeetStayAboveTheFloorAndJointsStayFinite) {
    const auto [male, index] = GetParam();
    test::Figure f(male ? Store::man_player : Store::girl_player);
    const CS skeleton(male);
    const float sole = 0.08f * skeleton.scale() - 0.01f;
    eng::GameObject* feet[] = {f.root->FindChild(CS::PathOf(CS::LFoot)), f.root->FindChild(CS::PathOf(CS::RFoot))};
    eng::GameObject* racket = f.root->FindChild(CS::PathOf(CS::RacketHead));
    ASSERT_TRUE(f.anim->Play(C::NameOf(index, male), 0.f));
    f.anim->speed = 1.f;
    f.anim->Advance(0.f);
    const float length = C::kClips[index].length;
    for (int step = 0; step <= 40; ++step) {
        for (eng::GameObject* foot : feet)
            EXPECT_GE(foot->transform.position().y, sole) << C::NameOf(index, male) << " at " << step / 40.f;
        const glm::vec3 r = racket->transform.position();
        ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z)) << C::NameOf(index, male);
        f.anim->Advance(length / 40.f);
    }
}

INSTANTIATE_TEST_SUITE_P(AllClips, ClipPoses, testing::Combine(testing::Bool(), testing::Range(0, int(C::kClipCount))));

}  // namespace
}  // namespace game
