// At the moment the stroke timing puts the ball on the racket, the racket head
// of every figure is where the ball is when that figure strikes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/players/CharacterClips.h"
#include "game/content/characters/CharacterModel.h"
#include "game/content/characters/CharacterMotions.h"
#include "game/match/TennisState.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/store/Store.h"
#include "game/players/FigureJoints.h"
#include "support/Frames.h"

namespace game {
namespace {
using C = CharacterClips;
using PAC = PlayerAnimationControl;
using AIC = AIPlayerAnimationControl;

// The racket's strings reach about 0.15 m around the head's centre.
constexpr float kReach = 0.15f;
// A stroke lands up to two frames before its clip's contact frame (the
// routines that start the clips and the strokes run on whole frames).
constexpr float kLateClip = 2.f / 60.f;

struct Figure {
    std::string_view path;
    bool opponent;
};
const Figure kFigures[] = {{Store::man_player, false},
                           {Store::AI_man_player, true},
                           {Store::girl_player, false},
                           {Store::AI_girl_player, true}};

class RacketReach : public testing::TestWithParam<std::tuple<int, int, bool>> {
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

    void TearDown() override { TennisState::currentState = TennisState::lastCurrentState = TennisState::TENNIS_STATE_NULL; }

    void Play(int playerState) {
        // A figure returning a serve: the other side has served.
        const bool returning = std::get<2>(GetParam());
        TennisState::currentState = !returning           ? TennisState::TENNIS_STATE_NULL
                                    : figure_.opponent ? TennisState::TENNIS_STATE_PLAYER_HAS_SERVE
                                                       : TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE;
        if (figure_.opponent)
            root_->GetComponent<AIC>()->PlayAIAnimation(playerState - 1);  // opponent states are one lower
        else
            root_->GetComponent<PAC>()->PlayPlayerAnimation(playerState);
    }

    // The racket head after `seconds` of the state just played.
    glm::vec3 RacketAfter(float seconds) {
        anim_->Advance(0.f);  // the state's first frame shows its start
        anim_->Advance(seconds);
        return FigureJoints::RacketHead(*root_)->position();
    }

    Figure figure_{};
    eng::GameObject* root_ = nullptr;
    eng::Animator* anim_ = nullptr;
};

// Where each figure meets the ball (medians of where the ball really is when
// the strokes land in autoplayed matches, in a rally and returning a serve):
// the racket head is there at the contact moment of the stroke timing, and
// already in the frames before it.
TEST_P(RacketReach, RacketHeadIsOnTheBallFromJustBeforeTheContactFrame) {
    const int stroke = std::get<1>(GetParam());
    const glm::vec3 ball = CharacterMotions::ContactPoint(stroke, figure_.opponent, std::get<2>(GetParam()));
    const float contact = PAC::strokeTiming[stroke].ReachHitTime;
    for (float early : {0.f, kLateClip}) {
        Play(PAC::HitStateOf(stroke));
        const glm::vec3 racket = RacketAfter(std::max(contact - early, 0.f));
        EXPECT_LT(glm::distance(racket, ball), kReach)
            << figure_.path << " stroke " << stroke << ", " << early << " s early: racket (" << racket.x << ", "
            << racket.y << ", " << racket.z << ") ball (" << ball.x << ", " << ball.y << ", " << ball.z << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiguresAllStrokes, RacketReach,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, int(C::kStrokeCount)),
                                          testing::Values(false)));
INSTANTIATE_TEST_SUITE_P(AllFiguresReturningServes, RacketReach,
                         testing::Combine(testing::Range(0, 4),
                                          testing::Values(C::forehandAfterLand, C::forehandDoubleAfterLand,
                                                          C::backhandAfterLand, C::backhandDoubleAfterLand,
                                                          C::leftHandBackspin, C::rightHandBackspin),
                                          testing::Values(true)));
// The return poses are far from the rally ones: a figure returning a serve
// that played the rally clip would miss the ball.
TEST(ReturnPose, LiesAwayFromTheRallyPose) {
    for (bool opponent : {false, true}) {
        for (int stroke = 0; stroke < int(C::kStrokeCount); ++stroke) {
            if (!C::HasReturnPose(stroke)) continue;
            EXPECT_GT(glm::distance(CharacterMotions::ContactPoint(stroke, opponent, true),
                                    CharacterMotions::ContactPoint(stroke, opponent, false)),
                      2.f * kReach)
                << "stroke " << stroke;
        }
    }
}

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

INSTANTIATE_TEST_SUITE_P(AllFigures, ServeReach,
                         testing::Combine(testing::Range(0, 4), testing::Values(0), testing::Values(false)));

}  // namespace
}  // namespace game
