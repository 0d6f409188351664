/*
 * Adds spin force to the ball in each physics step, corrects its position in each frame, and gives
 * the match core its handles on the ball. SetCurrentHitMethod stores the kind of flight, and
 * FixedUpdate reads it and asks SpinForce for the push. Awake fills the shared body and trail
 * pointers; until then, and after the scene lets go of them, functions that use them do nothing.
 */
#include "game/physics/TennisScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/GameControl.h"
#include "game/match/MatchHooks.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&TennisScript::ResetStatics);
}  // namespace

eng::TrailRenderer* TennisScript::tr = nullptr;
float TennisScript::trTime = 0.f;
float TennisScript::currentTennisSpeed = 0.f;
eng::Rigidbody* TennisScript::staticRigidbody = nullptr;
int TennisScript::playerCurrentHitMethod = TennisScript::PLAYER_HIT_METHOD_NULL;
int TennisScript::AIplayerCurrentHitMethod = TennisScript::AIPLAYER_HIT_METHOD_NULL;
int TennisScript::lastTennisFlyPattern = TennisScript::HIT_NULL;
int TennisScript::currentTennisFlyPattern = TennisScript::HIT_NULL;

void TennisScript::ResetStatics() {
    tr = nullptr;
    trTime = 0.f;
    currentTennisSpeed = 0.f;
    staticRigidbody = nullptr;
    playerCurrentHitMethod = PLAYER_HIT_METHOD_NULL;
    AIplayerCurrentHitMethod = AIPLAYER_HIT_METHOD_NULL;
    lastTennisFlyPattern = currentTennisFlyPattern = HIT_NULL;
}

void TennisScript::SetCurrentHitMethod(int currentMethod) {
    lastTennisFlyPattern = currentTennisFlyPattern;
    currentTennisFlyPattern = currentMethod;
}

void TennisScript::SetTennisBounce(const glm::vec3& startPosition, const glm::vec3& addForce) {
    if (!staticRigidbody) return;
    staticRigidbody->SetPosition(startPosition);
    // The old flight's speed has to go first, or it would add to the push and the bounce would
    // drift.
    staticRigidbody->velocity = glm::vec3(0.f);
    staticRigidbody->AddForce(addForce);
}

// With the net near z 13.78, a topspin ball at z 20 gets the downward push when flying to the
// player and none when flying to the opponent. Exactly at the net it gets none.
glm::vec3 TennisScript::SpinForce(int pattern, float z, bool flyingToPlayer) {
    if (pattern == HIT_BACKSPIN) return backspinAddforce;
    if (pattern == HIT_TOPSPIN) {
        const bool pastNet = flyingToPlayer ? z > TennisSpace::kNetZ : z < TennisSpace::kNetZ;
        if (pastNet) return topspinAddforce;
    }
    return glm::vec3(0.f);
}

void TennisScript::Awake() {
    staticRigidbody = gameObject().GetComponent<eng::Rigidbody>();
    // No trail until a serve is struck: the serve gives the ball its configured time back.
    tr = gameObject().GetComponent<eng::TrailRenderer>();
    if (tr) {
        // Save the configured time before zeroing it; in the other order it would be lost.
        trTime = tr->time;
        tr->time = 0.f;
    }
}

void TennisScript::RegisterHooks() {
    auto& hooks = MatchHooks::Get();
    hooks.clearTrail = [] {
        if (!tr) return;
        tr->time = 0.f;
        tr->Clear();
    };
    hooks.clearFlyPattern = [] { SetCurrentHitMethod(HIT_NULL); };
    hooks.stopBall = [] {
        if (staticRigidbody) staticRigidbody->velocity = glm::vec3(0.f);
    };
    hooks.setPlayerBestHitTime = &PhysicsCalculate::SetPlayerBestHitTimeRadio;
    // Copy the earlier hook before replacing it. Reading it inside the lambda would make the hook
    // call itself.
    auto clearOthers = hooks.clearSceneReferences;
    hooks.clearSceneReferences = [clearOthers] {
        MatchHooks::Call(clearOthers);
        tr = nullptr;
        staticRigidbody = nullptr;
    };
}

void TennisScript::Update() {
    glm::vec3 p = transform().position();
    if (p.y < 0.f) {
        p.y = 0.2f;
        transform().SetPosition(p);
    }
    // A stopped ball stays beyond the limit, so the stop repeats each frame until the ball is
    // moved or the game ends. Height 0 does not trigger the floor step above, which needs a
    // negative height.
    if (!GameControl::gameOver && (p.z < kFarEndZ || p.z > kFarPlayerEndZ)) {
        if (staticRigidbody) staticRigidbody->velocity = glm::vec3(0.f);
        transform().SetPosition({p.x, 0.f, p.z});
    }
}

void TennisScript::FixedUpdate() {
    if (!staticRigidbody) return;
    const glm::vec3 f =
        SpinForce(currentTennisFlyPattern, staticRigidbody->position().z, GameControl::tennisRunningToPlayer);
    if (f != glm::vec3(0.f)) staticRigidbody->AddForce(f);
}

void TennisScript::OnDestroy() {
    // The comparison keeps a body that another ball has registered since.
    if (staticRigidbody == gameObject().GetComponent<eng::Rigidbody>()) staticRigidbody = nullptr;
    tr = nullptr;
}

}  // namespace game
