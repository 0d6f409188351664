// At the moment the stroke timing puts the ball on the racket, the racket head
// of every figure is where the movement code and the planners put the ball.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/content/characters/CharacterClips.h"
#include "game/content/characters/CharacterModel.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/store/Store.h"
#include "support/Frames.h"

namespace game {
namespace {
using C = CharacterClips;
using PAC = PlayerAnimationControl;
using AIC = AIPlayerAnimationControl;

// The racket's strings reach about 0.15 m around the head's centre; a ball
// within this of the centre is on the strings or its frame.
constexpr float kReach = 0.3f;

// The contact offsets (ball relative to the feet, world axes) the movers plan
// with: the player faces -z, the opponent +z.
struct Offsets {
    glm::vec3 highPressureHigh, highPressureLow, backhandHighBlock, backhandLowAfterLand, forehandHighBlock,
        forehandLowAfterLand, lefthandVolley, rightVolley;
};
constexpr Offsets kPlayerOffsets{{0.2f, 3.3f, 0.f},  {-0.2f, 2.6f, 0.f}, {1.f, 1.5f, 0.f},  {1.2f, 1.3f, 0.f},
                                 {-1.f, 1.6f, 0.f},  {-0.8f, 1.3f, 0.f}, {1.f, 1.3f, 0.f},  {-1.05f, 1.3f, 0.f}};
constexpr Offsets kAIOffsets{{-0.2f, 3.3f, 0.f}, {0.2f, 2.6f, 0.f},  {-1.2f, 1.5f, 0.f}, {-1.1f, 1.3f, 0.f},
                             {1.1f, 1.6f, 0.f},  {1.1f, 1.3f, 0.f},  {-1.15f, 1.3f, 0.f}, {1.1f, 1.3f, 0.f}};

// Where the ball can be when a stroke meets it: at the offset the movers
// planned the run with, or beside the body at the height the stroke planners
// take the ball at (after the bounce on every surface, volleys, blocks).
// Slices replace blocks and groundstrokes.
std::vector<glm::vec3> BallsFor(int stroke, const Offsets& o) {
    const TennisSpace::hitTennisHigh& h = TennisSpace::game_hit_fail_high;
    auto atHeights = [](glm::vec3 offset, std::initializer_list<float> heights) {
        std::vector<glm::vec3> out{offset};
        for (float y : heights) out.push_back({offset.x, y, offset.z});
        return out;
    };
    auto join = [](std::vector<glm::vec3> a, const std::vector<glm::vec3>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::initializer_list<float> afterLand = {1.1f, 1.2f};  // hard and meadow, red
    switch (stroke) {
        case C::forehandBlock: return atHeights(o.forehandHighBlock, {h.bestBlockHigh});
        case C::backhandBlock: return atHeights(o.backhandHighBlock, {h.bestBlockHigh});
        case C::forehandAfterLand:
        case C::forehandDoubleAfterLand: return atHeights(o.forehandLowAfterLand, afterLand);
        case C::backhandAfterLand:
        case C::backhandDoubleAfterLand: return atHeights(o.backhandLowAfterLand, afterLand);
        case C::highPressure: return {o.highPressureHigh};
        case C::highPressureLow: return {o.highPressureLow};
        case C::rightHandVolley: return atHeights(o.rightVolley, {h.volleyBestHitHigh});
        case C::leftHandVolley: return atHeights(o.lefthandVolley, {h.volleyBestHitHigh});
        case C::leftHandBackspin:
            return join(atHeights(o.backhandLowAfterLand, afterLand), atHeights(o.backhandHighBlock, {h.bestBlockHigh}));
        case C::rightHandBackspin:
            return join(atHeights(o.forehandLowAfterLand, afterLand), atHeights(o.forehandHighBlock, {h.bestBlockHigh}));
    }
    return {};
}

struct Figure {
    std::string_view path;
    bool opponent;
};
const Figure kFigures[] = {{Store::man_player, false},
                           {Store::AI_man_player, true},
                           {Store::girl_player, false},
                           {Store::AI_girl_player, true}};

class RacketReach : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        CharacterModel::RegisterPrefabs();
        figure_ = kFigures[std::get<0>(GetParam())];
        root_ = eng::Resources::Instantiate(figure_.path);
        ASSERT_NE(root_, nullptr);
        // The timing table is built from the player's clips when its component starts.
        if (figure_.opponent) eng::Resources::Instantiate(Store::man_player)->transform.SetPosition({0.f, 0.f, 30.f});
        test::RunFrames(1);
        ASSERT_TRUE(PAC::timingTableBuilt);
        anim_ = root_->GetComponent<eng::Animator>();
    }

    void Play(int playerState) {
        if (figure_.opponent)
            root_->GetComponent<AIC>()->PlayAIAnimation(playerState - 1);  // opponent states are one lower
        else
            root_->GetComponent<PAC>()->PlayPlayerAnimation(playerState);
    }

    // The racket head after `seconds` of the state just played.
    glm::vec3 RacketAfter(float seconds) {
        anim_->Advance(0.f);  // the state's first frame shows its start
        anim_->Advance(seconds);
        return CharacterModel::RacketHead(*root_)->position();
    }

    // An offset in world axes, seen from the unturned figure (which faces +z).
    glm::vec3 InBodySpace(const glm::vec3& world) const {
        return figure_.opponent ? world : glm::vec3(-world.x, world.y, -world.z);
    }

    Figure figure_{};
    eng::GameObject* root_ = nullptr;
    eng::Animator* anim_ = nullptr;
};

TEST_P(RacketReach, RacketHeadMeetsThePlannedContactOfEveryStroke) {
    const int stroke = std::get<1>(GetParam());
    const Offsets& offsets = figure_.opponent ? kAIOffsets : kPlayerOffsets;
    for (const glm::vec3& offset : BallsFor(stroke, offsets)) {
        Play(PAC::HitStateOf(stroke));
        const glm::vec3 racket = RacketAfter(PAC::strokeTiming[stroke].ReachHitTime);
        const glm::vec3 ball = InBodySpace(offset);
        EXPECT_LT(glm::distance(racket, ball), kReach)
            << figure_.path << " stroke " << stroke << ": racket (" << racket.x << ", " << racket.y << ", "
            << racket.z << ") ball (" << ball.x << ", " << ball.y << ", " << ball.z << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiguresAllStrokes, RacketReach,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, int(C::kStrokeCount))));

class ServeReach : public RacketReach {};

// The serve jump lifts the body so that the point 2.8 m above its feet meets
// the ball after the jump's rise; the racket head is there then, also for an
// opponent whose animations were stopped (speed 0) before it served.
TEST_P(ServeReach, RacketHeadMeetsTheBallAtTheTopOfTheServe) {
    if (figure_.opponent) {
        auto* control = root_->GetComponent<AIC>();
        control->StopAllAIAnimation();
        control->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE);
        control->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS);
        control->PlayAIAnimation(AIC::AIPLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT);
    } else {
        Play(PAC::PLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT);
    }
    const glm::vec3 racket = RacketAfter(PAC::jumpTime);
    EXPECT_LT(glm::distance(racket, glm::vec3(0.f, 2.8f, 0.f)), kReach)
        << figure_.path << ": racket (" << racket.x << ", " << racket.y << ", " << racket.z << ")";
}

INSTANTIATE_TEST_SUITE_P(AllFigures, ServeReach, testing::Combine(testing::Range(0, 4), testing::Values(0)));

}  // namespace
}  // namespace game
