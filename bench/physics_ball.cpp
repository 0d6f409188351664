/*
 * Times the ball's flight two ways, planned in closed form and stepped through the physics world,
 * along with the cost of a single step. Court() rebuilds the world and the statics the game code
 * reads, so each benchmark calls it before adding anything of its own.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/court/CourtPrefabs.h"
#include "game/content/court/MatchCourt.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"

namespace {

// A hard court with its floor and net planes and the ball, as in a match.
eng::Rigidbody* Court() {
    eng::World::Instance().Clear();
    eng::ResetAllStatics();
    game::CourtPrefabs::Register();
    eng::GameObject* ball = eng::GameObject::Create("Tennis");
    ball->tag = "Tennis";
    game::MatchCourt::EquipBall(*ball);
    game::GameControl::Tennis = ball->GetComponent<eng::Rigidbody>();
    game::MatchCourt::LoadCourt(0, 0);
    game::GroundCollisionPlane001::collisionEnbale = false;
    return game::GameControl::Tennis;
}

void BM_BallStep(benchmark::State& state) {
    eng::Rigidbody* ball = Court();
    auto& physics = eng::PhysicsWorld::Instance();
    for (auto _ : state) {
        // Each iteration restarts from the same state; otherwise the ball would move about 0.5
        // along z per step (25 x 0.02) and later steps would meet different surroundings.
        ball->SetPosition({0.5f, 1.f, 20.f});
        ball->velocity = {1.f, 3.f, -25.f};
        physics.Step(0.02f);
        benchmark::DoNotOptimize(ball->velocity);
    }
}
BENCHMARK(BM_BallStep);

// The whole closed-form planning of a shot: where it lands and where the receiver meets it.
void BM_PredictedFlight(benchmark::State& state) {
    Court();
    // The receiver is made after Court(), which clears the world.
    eng::GameObject* receiver = eng::GameObject::Create("ai");
    receiver->transform.SetPosition({0.f, 0.f, 1.f});
    game::GameLogic::AIplayer = receiver;
    game::TennisScript::SetCurrentHitMethod(game::TennisScript::HIT_TOPSPIN);
    const glm::vec3 P{0.5f, 1.f, 24.f}, v{0.5f, 4.f, -22.f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::TennisHitForce::GetLandPositionWithVelocity(v, P, true));
        benchmark::DoNotOptimize(
            game::TennisHitForce::GetAIPlayerBestStandPositionAndSetHitMethod(v, 1.f, 1.f, P, game::TennisScript::HIT_TOPSPIN));
    }
}
BENCHMARK(BM_PredictedFlight);

// The same flight stepped through the ball body until it lands.
void BM_SteppedFlight(benchmark::State& state) {
    eng::Rigidbody* ball = Court();
    auto& physics = eng::PhysicsWorld::Instance();
    for (auto _ : state) {
        // Same launch as P and v in BM_PredictedFlight, so the two figures describe one flight.
        ball->SetPosition({0.5f, 1.f, 24.f});
        ball->velocity = {0.5f, 4.f, -22.f};
        // Until the bounce turns the ball upwards.
        float lastVy = ball->velocity.y;
        int steps = 0;
        // The cap of 200 steps is 4 s of flight and ends the loop if no bounce is seen.
        for (; steps < 200; ++steps) {
            physics.Step(0.02f);
            // Both signs are needed: the ball starts rising at 4, and only a step that goes from
            // falling to rising, say -5 to 3, counts as the bounce.
            if (lastVy < 0.f && ball->velocity.y > 0.f) break;
            lastVy = ball->velocity.y;
        }
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_SteppedFlight);

}  // namespace

BENCHMARK_MAIN();
