/*
 * Feeds thousands of random shots through the closed-form flight, aiming and racket functions and
 * requires finite results. Each round first writes the globals those functions may read (stroke
 * patterns, match state, ball, players, finger swipe) and then calls them with the same point,
 * velocity and target. Some answers come back as return values, others in static members that are
 * read after the call. The random sequence is seeded, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/TennisState.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"

namespace game {
namespace {

using THF = TennisHitForce;
using PC = PhysicsCalculate;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Shots from anywhere, at any speed (straight across the court, straight up,
// standing still), aimed anywhere: no closed form may hand the ball a NaN or
// an infinity.
TEST(NoNaN, AnyShotGivesFiniteAnswers) {
    // The functions under test take some of their input from these static pointers and not from
    // arguments, so they must point at live objects before the loop starts.
    eng::GameObject* player = eng::GameObject::Create("player");
    eng::GameObject* ai = eng::GameObject::Create("ai");
    auto* ball = eng::GameObject::Create("Tennis")->AddComponent<eng::Rigidbody>();
    GameLogic::player = player;
    GameLogic::AIplayer = ai;
    GameControl::Tennis = ball;
    // With a fixed seed the draws repeat from run to run on the same standard library. Adding,
    // removing or reordering a draw changes the ones after it, so a round number then means
    // another shot.
    std::mt19937 rng(7);
    // Takes the generator by reference, so each draw advances the one shared sequence.
    auto pick = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto some = [&](float lo, float hi) {
        // A third of the draws are exactly zero, the degenerate case.
        return rng() % 3 == 0 ? 0.f : pick(lo, hi);
    };
    const int patterns[] = {TennisScript::HIT_ZHENGPAI, TennisScript::HIT_TOPSPIN, TennisScript::HIT_BACKSPIN,
                            TennisScript::HIT_TOUCH_NO_MOVE, TennisScript::HIT_SERVE_ZHENGPAI,
                            TennisScript::HIT_SERVE_BACKSPIN};
    for (int i = 0; i < 3000; ++i) {
        const int pattern = patterns[rng() % std::size(patterns)];
        TennisScript::currentTennisFlyPattern = pattern;
        // The hit methods and the match state are drawn as bare integers, independently of the
        // pattern, so combinations that play would not produce are tried too.
        TennisScript::playerCurrentHitMethod = static_cast<int>(rng() % 6);
        TennisScript::AIplayerCurrentHitMethod = static_cast<int>(rng() % 6);
        TennisState::currentState = static_cast<int>(rng() % 13);
        // The height reaches down to -0.5, below the ground, where a fall time can run into a
        // negative square root. It is drawn with `pick`, so it gets no extra zeros.
        const glm::vec3 P{some(-6, 7), pick(-0.5f, 4.f), pick(-2, 30)};
        // Each component can be exactly zero by itself: a zero z gives a ball that never reaches
        // the net, and three zeros a ball standing still.
        const glm::vec3 V{some(-30, 30), some(-15, 15), some(-50, 50)};
        const glm::vec3 T{some(-6, 7), 0.f, some(-2, 30)};
        // The body gets the same position and velocity that are passed as arguments below, so
        // functions reading either source see one shot.
        ball->SetPosition(P);
        ball->velocity = V;
        // Each player stays on its own side of the net at 13.78: the player from z 14 to 29, the
        // opponent from -1 to 13.
        player->transform.SetPosition({some(-6, 7), 0.f, pick(14, 29)});
        ai->transform.SetPosition({some(-6, 7), 0.f, pick(-1, 13)});
        GameLogic::finger_para.direction = {some(-400, 400), some(0, 400), 0.f};
        GameLogic::finger_para.actualLength = some(0, 4);
        GameLogic::finger_para.touchTime = some(0, 0.5f);
        GameLogic::finger_para.fingerTouchUp = rng() % 2;
        GameLogic::finger_para.speed = some(0, 30);

        // Adds the round number to a failure message; with the fixed seed it identifies the shot.
        SCOPED_TRACE(i);
        ASSERT_TRUE(Finite(PC::PredictTennisLandPosition(P, V)));
        ASSERT_TRUE(Finite(PC::UseBestHitTimeToDecidePassNetHigh(pick(-1, 1), P, T, V)));
        ASSERT_TRUE(Finite(PC::AIplayerDecideThePastNetHigh(P, T, V)));
        ASSERT_TRUE(Finite(PC::GetPlayerVelocityPassNetPositionAndReachDestination(P, {T.x, pick(0, 3), 13.77915f}, T)));
        ASSERT_TRUE(Finite(PC::GetAIPlayerVelocityPassNetPositionAndReachDestination(P, {T.x, pick(0, 3), 13.77915f}, T)));
        ASSERT_TRUE(Finite(PC::PlayerGetServePosition(-70, 60, GameLogic::finger_para.direction, P, T)));
        ASSERT_TRUE(Finite(THF::GetLandPositionWithVelocity(V, P, true)));
        ASSERT_TRUE(Finite(THF::GetLandPositionWithVelocity(V, P, false)));
        // The pattern argument runs over 0 to 11, wider than the six named strokes, so values with
        // no case of their own have to give finite speeds as well.
        ASSERT_TRUE(Finite(THF::getTheSpeed(P, T, static_cast<int>(rng() % 12))));
        ASSERT_TRUE(Finite(THF::New2GetTheInsideTennisCourtDestination(GameLogic::finger_para.direction, P)));
        ASSERT_TRUE(Finite(THF::NewGetTheInsideTennisCourtDestinationForBackspin(GameLogic::finger_para.direction, P)));
        ASSERT_TRUE(Finite(THF::NewGetTheInsideTennisCourtDestinationForBlock(pick(-90, 90), P, {4.7f, 0, 7.4f},
                                                                             {0.57f, 0, 4.7f}, {-3.6f, 0, 7.4f})));

        // The results are left in static members, so they must be checked before another call can
        // overwrite them. The target comes last here but first in the opponent's version.
        THF::GetPlayerRacketVelocityAndAngle({}, P, V, 1.f, pattern, 1.f, 0.02f, T);
        ASSERT_TRUE(std::isfinite(THF::playerRacketAngle));
        ASSERT_TRUE(Finite(THF::playerRacketHitVelocity));
        ASSERT_TRUE(Finite(THF::longestPosition));
        THF::GetAIPlayerRacketVelocityAndAngle(T, P, V, 1.f, pattern, 1.f, 0.02f);
        ASSERT_TRUE(std::isfinite(THF::AIPlayerRacketAngle));
        ASSERT_TRUE(Finite(THF::AIPlayerRacketHitVelocity));
        ASSERT_TRUE(Finite(THF::GetPlayerBestStandPositionAndSetHitMethod(V, 1.f, 1.f, P, pattern)));
        ASSERT_TRUE(Finite(THF::GetAIPlayerBestStandPositionAndSetHitMethod(V, 1.f, 1.f, P, pattern)));
        ASSERT_TRUE(Finite(THF::LimitLaunchVelocity(V, P, T, 37.f)));
    }
}

}  // namespace
}  // namespace game
