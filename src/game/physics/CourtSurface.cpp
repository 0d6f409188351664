/*
 * Holds the value table of each court kind and copies a chosen one into the static settings of the
 * bounce, hit and physics code. Apply also changes the floor collider in the current world, so the
 * ground judge must already exist for that part to take effect.
 */
#include "game/physics/CourtSurface.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
// The values are positional and follow the field order of CourtSurface, so reordering the fields
// means reordering all three tables.
constexpr CourtSurface kHard{0.65f, 0.35f, 0.2f, 0.45f, 0.3f, 0.7f, 0.4f, 0.1f, 0.1f, 1.1f, {0.f, -180.f, 0.f},
                             0.7f,  0.8f,  0.9f};
constexpr CourtSurface kMeadow{0.55f, 0.25f, 0.15f, 0.35f, 0.2f, 0.5f, 0.3f, 0.07f, 0.07f, 1.1f, {0.f, -220.f, 0.f},
                               0.8f,  0.9f,  1.0f};
constexpr CourtSurface kRed{0.8f, 0.5f, 0.4f, 0.6f, 0.5f, 0.8f, 0.6f, 0.15f, 0.15f, 1.2f, {0.f, -140.f, 0.f},
                            0.6f, 0.8f, 0.8f};
constexpr std::array<const CourtSurface*, CourtSurface::kKinds> kByKind{&kHard, &kMeadow, &kRed, &kHard};
}  // namespace

const CourtSurface* CourtSurface::ForKind(int kind) {
    // The range is checked before the cast, as -1 would turn into a huge index.
    return kind >= 0 && kind < kKinds ? kByKind[static_cast<size_t>(kind)] : nullptr;
}

void CourtSurface::Apply(int kind) {
    const CourtSurface* s = ForKind(kind);
    if (!s) return;
    using G = GroundCollisionPlane001;
    G::topspinSubRadio = s->topspin;
    G::topspinSubRadioX = s->topspinX;
    G::zhengpaiSubRadio = s->zhengpai;
    G::zhengpaiSubRadioX = s->zhengpaiX;
    G::backspinSubRadio = s->backspin;
    G::backspinSubRadioX = s->backspinX;
    G::serveSubRadio = s->serve;
    G::serveSubRadioX = s->serveX;
    TennisSpace::game_hit_fail_high.afterLandBestHitHigh = s->afterLandBestHitHigh;
    GameControl::bounceForce = s->bounceForce;
    GameLogic::hitLengthNotServe = s->hitLengthNotServe;
    GameLogic::hitLengthForServe = s->hitLengthForServe;
    GameLogic::AI_hitLength = s->AI_hitLength;
    // Without a judge or a box collider on its object this step is skipped, while the static
    // values are still written.
    if (auto* judge = eng::World::Instance().FindComponent<G>())
        if (auto* floor = judge->gameObject().GetComponent<eng::BoxCollider>()) floor->bounciness = s->floorBounciness;
    // Matches the collider's value, so the calculated and the simulated bounce agree: kind 2 puts
    // 0.8 in both.
    PhysicsCalculate::groundMaterialBounce = s->floorBounciness;
}

}  // namespace game
