#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "CharacterFixture.h"
#include "engine/anim/AnimationClip.h"
#include "game/players/CharacterClips.h"
#include "game/players/PlayerAnimationControl.h"

namespace game {
namespace {
using C = CharacterClips;
using PAC = PlayerAnimationControl;

// A clip list with the given lengths at the given positions, nothing elsewhere.
std::vector<std::shared_ptr<eng::AnimationClip>> Clips(std::initializer_list<std::pair<int, float>> lengths) {
    std::vector<std::shared_ptr<eng::AnimationClip>> clips(C::kClipCount);
    for (auto [index, length] : lengths) clips[index] = std::make_shared<eng::AnimationClip>("clip", length);
    return clips;
}

TEST(StrokeTiming, ServeTimesFromTheServeHitClip) {
    PAC::BuildTimingTable(Clips({{C::HitTennis, 1.4f}}));
    EXPECT_NEAR(PAC::playHitTennisTime, 1.0769f, 1e-4f);
    EXPECT_NEAR(PAC::jumpTime, 0.3077f, 1e-4f);
    EXPECT_NEAR(PAC::loadTime, 0.7692f, 1e-4f);
}

TEST(StrokeTiming, ForehandOfAOneSecondHitClip) {
    PAC::BuildTimingTable(Clips({{C::ForehandHit, 1.f}}));
    EXPECT_NEAR(PAC::forehandAfterLandSumTime, 1.25f, 1e-5f);
    EXPECT_NEAR(PAC::forehandAfterLandReachHitTime, 0.0924f, 1e-4f);
    EXPECT_NEAR(PAC::forehandAfterLandAfterHitTime, 1.25f - 0.0924f, 1e-4f);
}

TEST(StrokeTiming, MissingClipsGiveZeroTimesAndNoNumberIsBroken) {
    PAC::forehandBlockSpeed = 0.f;  // a speed of 0 must not divide
    PAC::BuildTimingTable({});
    EXPECT_EQ(PAC::playHitTennisTime, 0.f);
    for (const PAC::StrokeTiming& t : PAC::strokeTiming) {
        EXPECT_EQ(t.ToReadyTime, 0.f);
        EXPECT_EQ(t.SumTime, 0.f);
        EXPECT_EQ(t.ReachHitTime, 0.f);
        EXPECT_EQ(t.AfterHitTime, 0.f);
    }
}

// Every row of the table, from the figures' own clips, as the player's
// component builds it when it starts.
class StrokeRow : public testing::TestWithParam<int> {};

TEST_P(StrokeRow, FollowsFromTheClipLengthsSpeedAndRatio) {
    test::Figure figure(Store::man_player);
    const int s = GetParam();
    const C::StrokeSpec& row = C::kStrokes[s];
    const PAC::StrokeTiming& t = PAC::strokeTiming[s];
    const float ready = C::kClips[row.readyClip].length, hit = C::kClips[row.hitClip].length;
    EXPECT_FLOAT_EQ(t.Speed, row.speed);
    EXPECT_FLOAT_EQ(t.ToReadyTime, ready / row.speed);
    EXPECT_FLOAT_EQ(t.SumTime, hit / row.speed);
    EXPECT_FLOAT_EQ(t.Radio, row.ratio);
    EXPECT_FLOAT_EQ(t.ReachHitTime, hit / row.speed * row.ratio);
    EXPECT_NEAR(t.ReachHitTime + t.AfterHitTime, t.SumTime, 1e-6f);
    // The ready pose has begun before the hit clip takes over.
    EXPECT_GT(t.ToReadyTime, t.ReachHitTime);
    // The striker waits out the after-hit time before it runs back; the
    // quickest returns come back in about 0.9 s, so a long wait would leave
    // it standing where it struck.
    EXPECT_LE(t.AfterHitTime, 0.55f);
}

INSTANTIATE_TEST_SUITE_P(AllStrokes, StrokeRow, testing::Range(0, int(C::kStrokeCount)));

TEST(StrokeTiming, NamedFieldsAreTheRowsOfTheTable) {
    test::Figure figure(Store::man_player);
    EXPECT_EQ(&PAC::highPressureReachHitTime, &PAC::strokeTiming[C::highPressure].ReachHitTime);
    EXPECT_FLOAT_EQ(PAC::rightHandBackspinSpeed, 1.f);
    EXPECT_FLOAT_EQ(PAC::backhandDoubleAfterLandRadio, 0.21153846f);
    EXPECT_EQ(PAC::TimingOfRunMode(7), &PAC::strokeTiming[C::forehandAfterLand]);
    EXPECT_EQ(PAC::TimingOfRunMode(1), nullptr);
    EXPECT_EQ(PAC::TimingOfRunMode(14), nullptr);
}

// Built once, when the first player's component starts: a later figure
// does not rebuild it, and the opponent's component builds nothing.
TEST(StrokeTiming, BuiltOnceByThePlayersComponent) {
    test::Figure opponent(Store::AI_man_player);
    EXPECT_FALSE(PAC::timingTableBuilt);
    test::Figure player(Store::man_player);
    ASSERT_TRUE(PAC::timingTableBuilt);
    const float jump = PAC::jumpTime;
    PAC::serveSpeed = 2.f;
    test::Figure another(Store::girl_player);
    EXPECT_EQ(PAC::jumpTime, jump);
}

// The clip table holds every clip the states play, at its position, with the
// same lengths for both figures, and the idle clip under each figure's name.
TEST(CharacterClipTable, BothFiguresHoldTheSameLengthsAtTheSamePositions) {
    test::Figure man(Store::man_player);
    test::Figure girl(Store::girl_player);
    for (int i = 0; i < C::kClipCount; ++i) {
        ASSERT_NE(man.clip(i), nullptr) << i;
        ASSERT_NE(girl.clip(i), nullptr) << i;
        EXPECT_FLOAT_EQ(man.clip(i)->length, C::kClips[i].length) << i;
        EXPECT_FLOAT_EQ(girl.clip(i)->length, man.clip(i)->length) << i;
        if (!C::kClips[i].name.empty()) {
            EXPECT_EQ(man.clip(i)->name, C::kClips[i].name) << i;
        }
    }
    EXPECT_NE(man.anim->controller()->FindState("WaitMan"), nullptr);
    EXPECT_NE(girl.anim->controller()->FindState("idle"), nullptr);
}

// The ball leaves the hand 5/13 into the bounce and is caught 22/65 of clip
// 1's length later, before the next bounce starts 0.1 s after the clip.
TEST(CharacterClipTable, BounceCatchesTheBallBeforeTheNextBounce) {
    const float bounce = C::kClips[C::Bounce].length;
    const float caught = bounce * C::kBounceRelease + C::kClips[C::WinScores].length * C::kBounceCatch;
    EXPECT_LT(caught, bounce + 0.1f);
    EXPECT_GT(caught - bounce * C::kBounceRelease, 0.3f);  // time for the ball to reach the floor and come back
}

}  // namespace
}  // namespace game
