/*
 * Turns a floor contact of the ball into a ruling and its consequences. OnCollisionEnter filters
 * the body, then Judge stores the point and runs the checks in ifShouldRestartServe, which either
 * decide the point or let the ball play on. The checks take no arguments and talk through statics:
 * collisionPoint must be written before they run, and the two side flags must still describe the
 * previous bounce while they run. Each check reports through Call, where the latest ruling
 * replaces an earlier one, and Judge emits the result as one event at the end. Faults and dropped
 * tosses also start a coroutine that restarts the serve after a wait.
 */
#include "game/physics/GroundCollisionPlane001.h"

#include <cstdio>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"
#include "game/physics/CourtHooks.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/services/AudioController.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&GroundCollisionPlane001::ResetStatics);
using TS = TennisState;
constexpr float kNetZ = TennisSpace::kNetZ;

void Play(AudioName sound) {
    if (AudioController::instance) AudioController::instance->PlaySound(sound);
}
void Caption(int notice) {
    if (MatchHooks::HasHud()) MatchHooks::Call(MatchHooks::Get().showMiddle, notice);
}
// What the judge decided at the contact being judged, and who lost by it (the
// point, or for a fault the serve; -1 when nobody did), for the events file.
const char* g_call = "good";
int g_loser = -1;
// A negative side gives an empty name, matching the -1 used when nobody lost; any other value than
// PLAYER reads as AI_PLAYER.
const char* SideName(int side) { return side < 0 ? "" : side == GameRule::PLAYER ? "PLAYER" : "AI_PLAYER"; }
}  // namespace

bool GroundCollisionPlane001::collisionEnbale;
glm::vec3 GroundCollisionPlane001::collisionTennisVelocity;
bool GroundCollisionPlane001::isServeFail;
glm::vec3 GroundCollisionPlane001::collisionPoint;
bool GroundCollisionPlane001::CollisionAIPlayerSide, GroundCollisionPlane001::CollisionPlayerSide;
float GroundCollisionPlane001::topspinSubRadio, GroundCollisionPlane001::topspinSubRadioX;
float GroundCollisionPlane001::zhengpaiSubRadio, GroundCollisionPlane001::zhengpaiSubRadioX;
float GroundCollisionPlane001::backspinSubRadio, GroundCollisionPlane001::backspinSubRadioX;
float GroundCollisionPlane001::serveSubRadio, GroundCollisionPlane001::serveSubRadioX;

// tranningNum is a reference to OutfitData::trainingStep, so this also sends the training course
// back to step 0 for other code that reads that field.
void GroundCollisionPlane001::ResetStatics() {
    collisionEnbale = true;
    collisionTennisVelocity = collisionPoint = glm::vec3(0.f);
    isServeFail = false;
    CollisionAIPlayerSide = CollisionPlayerSide = false;
    topspinSubRadio = 0.35f;
    topspinSubRadioX = 0.2f;
    zhengpaiSubRadio = 0.45f;
    zhengpaiSubRadioX = 0.3f;
    backspinSubRadio = 0.7f;
    backspinSubRadioX = 0.4f;
    serveSubRadio = serveSubRadioX = 0.1f;
    tranningNum = 0;
}
// Gives the statics above their working values during static initialisation. Without it
// collisionEnbale would stay false and Judge would return at once, and the braking ratios would be
// zero.
static const bool kInitialised = (GroundCollisionPlane001::ResetStatics(), true);

// The default case serves the serve patterns and any value not listed, giving 0.1 on both axes. A
// pattern added later brakes like a serve until it gets its own case.
void GroundCollisionPlane001::SubRadios(int pattern, float& rz, float& rx) {
    switch (pattern) {
        case TennisScript::HIT_TOPSPIN: rz = topspinSubRadio; rx = topspinSubRadioX; break;
        case TennisScript::HIT_BACKSPIN: rz = backspinSubRadio; rx = backspinSubRadioX; break;
        case TennisScript::HIT_ZHENGPAI: rz = zhengpaiSubRadio; rx = zhengpaiSubRadioX; break;
        default: rz = serveSubRadio; rx = serveSubRadioX; break;
    }
}

// The lambdas capture nothing because they touch static flags only, so the hooks do not depend on
// a live instance. Switching judging off through setFloorJudging makes Judge ignore contacts
// completely, including their sound and event.
void GroundCollisionPlane001::RegisterHooks() {
    auto& hooks = MatchHooks::Get();
    hooks.setFloorJudging = [](bool enabled) { collisionEnbale = enabled; };
    hooks.clearSideContacts = [] { CollisionAIPlayerSide = CollisionPlayerSide = false; };
    hooks.isServeFail = [] { return isServeFail; };
    hooks.setServeFail = [](bool value) { isServeFail = value; };
}

void GroundCollisionPlane001::Start() {
    collisionPoint = glm::vec3(0.f);
    // Parks the mark below the floor, out of sight until the first judged bounce moves it.
    if (tempShadow) tempShadow->transform.SetPosition({0.f, -1.f, 0.f});
}

void GroundCollisionPlane001::OnCollisionEnter(const eng::Collision& collision) {
    // The ball may be known through either pointer, so a match with one is enough. Other bodies
    // touching the floor are ignored.
    if (collision.body != TennisScript::staticRigidbody && collision.body != GameControl::Tennis) return;
    Judge(collision.point, collision.velocityAfter);
}

void GroundCollisionPlane001::Call(const char* call, int loser) {
    g_call = call;
    g_loser = loser;
}

void GroundCollisionPlane001::Judge(const glm::vec3& point, const glm::vec3& ballVelocity) {
    // Once gameOver is set, later bounces of the same ball are ignored, so a finished point is not
    // ruled on a second time.
    if (!collisionEnbale || GameControl::gameOver) return;
    collisionPoint = point;
    Play(AudioName::TennisLand);
    // Start from a neutral ruling, or a contact that passes the checks would be logged with the
    // previous contact's call and loser.
    Call("good", -1);
    // Read before the checks so that the event names the rally state at the contact, even if
    // ending the point changes it.
    const int stateBefore = TS::currentState;
    const bool decided = ifShouldRestartServe();
    if (decided) {
        // Enter GAME_OVER only while gameOver is still clear, so a check that has already set it
        // does not cause the state to be entered again.
        if (!GameControl::gameOver) GameState::SetGameState(GameState::GAME_OVER);
    } else {
        collisionTennisVelocity = ballVelocity;
        float rz, rx;
        SubRadios(TennisScript::currentTennisFlyPattern, rz, rx);
        if (eng::Rigidbody* ball = GameControl::Tennis ? GameControl::Tennis : TennisScript::staticRigidbody) {
            // Over the next step this removes the share r/m of the ball's x and z speed.
            const float dt = eng::Time::fixedDeltaTime();
            // The y force is zero, so braking leaves the bounce height alone. For example, with
            // topspin (rz 0.35), z speed -20, a 0.02 s step and mass 1, the force is 0.35 * 20 /
            // 0.02 = 350, which changes the speed by 7 and leaves -13.
            ball->AddForce({-rx * ballVelocity.x / dt, 0.f, -rz * ballVelocity.z / dt});
        }
        const bool training = GameRule::currentGameMode == GameRule::TRANNING;
        auto& hooks = CourtHooks::Get();
        // The side flags change only here, after the checks have passed, so the next contact can
        // compare its half with this one. One flag is set and the other cleared together; a point
        // exactly at kNetZ counts for the player's half.
        if (point.z < kNetZ) {
            CollisionAIPlayerSide = true;
            CollisionPlayerSide = false;
            if (training && tranningNum >= 2) CourtHooks::Call(hooks.startTrainingStep, CourtHooks::kStepFinish);
        } else {
            CollisionAIPlayerSide = false;
            CollisionPlayerSide = true;
            // Bounces on the player's half advance the course one step each: the first goes from 0
            // to 1, the second from 1 to 2. The else-if stops one bounce from passing both steps.
            // A bounce on the far half finishes the course only from step 2 on.
            if (training && tranningNum == 0) {
                CourtHooks::Call(hooks.startTrainingStep, CourtHooks::kStepMoveUp);
                tranningNum = 1;
            } else if (training && tranningNum == 1) {
                CourtHooks::Call(hooks.startTrainingStep, CourtHooks::kStepMoveDown);
                tranningNum = 2;
            }
        }
    }
    // Emitted for good bounces as well as decided ones, after the checks, so g_call holds the
    // final ruling.
    eng::EventLog::Emit("line_call")
        .Str("call", g_call)
        .Vec3("point", point.x, point.y, point.z)
        .Str("rally", TS::StateName(stateBefore))
        .Str("loser", SideName(g_loser));

    // The mark takes the bounce's x and z, while its height and rotation depend on the half it
    // lies on. It is moved away again 0.3 s later.
    if (tempShadow) {
        if (point.z > kNetZ) {
            tempShadow->transform.SetPosition({point.x, tempShadowPlayer_y, point.z});
            tempShadow->transform.SetEulerAngles(tempShadowPlayRotation);
        } else {
            tempShadow->transform.SetPosition({point.x, tempShadowAI_y, point.z});
            tempShadow->transform.SetEulerAngles(tempShadowAIRotation);
        }
        StartRoutine(DestroyTempShadow(0.3f));
    }
}

// A set flag means the previous bounce was on that half, so a new point on the same half is the
// second one and its owner loses. For example, a bounce at z below kNetZ sets
// CollisionAIPlayerSide, and another there makes AI_PLAYER the loser. The ball's hand-over clears
// the receiver's flag, so a bounce from before the hit does not count.
bool GroundCollisionPlane001::TennisIsLandOneSideTwoTimes() {
    if (CollisionAIPlayerSide && collisionPoint.z < kNetZ) GameRule::fail_Player = GameRule::AI_PLAYER;
    else if (CollisionPlayerSide && collisionPoint.z > kNetZ) GameRule::fail_Player = GameRule::PLAYER;
    else return false;
    // Recorded before the ace tests, so that an ace can replace it with the more specific call.
    Call("double_bounce", GameRule::fail_Player);
    const int ps = TS::serve_state, as = TS::AI_serve_state;
    // Both states count as a serve still unanswered: the first good bounce moves FINISH_SERVE to
    // NOT_FAIL, so at the second bounce of an ace the state is normally NOT_FAIL.
    const bool playerServed = ps == TS::SERVE_STATE_FINISH_SERVE || ps == TS::SERVE_STATE_NOT_FAIL;
    const bool aiServed = as == TS::AI_SERVE_STATE_FINISH_SERVE || as == TS::AI_SERVE_STATE_NOT_FAIL;
    // The direction flag shows whether the receiver has hit the ball back. If it is still not
    // running to the player, the opponent has not returned the serve and this is an ace.
    if (playerServed && GameRule::fail_Player == GameRule::AI_PLAYER && !GameControl::tennisRunningToPlayer) {
        ++GameInning::aces_player;
        Caption(MiddleNotice::ACE);
        Call("ace", GameRule::fail_Player);
    }
    // The mirror case: the ball is still running to the player, so the opponent's serve was not
    // returned.
    if (aiServed && GameRule::fail_Player == GameRule::PLAYER && GameControl::tennisRunningToPlayer) {
        ++GameInning::aces_AI;
        Caption(MiddleNotice::ACE);
        Call("ace", GameRule::fail_Player);
    }
    return true;
}

// Returns true when the contact stops play. The order matters, because the first check that
// matches settles the call and the later ones do not run.
bool GroundCollisionPlane001::ifShouldRestartServe() {
    if (TennisIsLandOneSideTwoTimes()) return true;
    if (ifServeFail()) {
        // Both serve states are cleared so that the next contact is not judged as part of the
        // failed serve.
        TS::SetAIPlayerServeState(TS::AI_SERVE_STATE_NULL);
        TS::SetPlayerServeState(TS::SERVE_STATE_NULL);
        return true;
    }
    // Reached only after ifServeFail has passed, so a faulted serve cannot set a speed record.
    if (TS::serve_state == TS::SERVE_STATE_FINISH_SERVE && TennisScript::currentTennisSpeed > GameInning::serveFastest_player)
        GameInning::serveFastest_player = TennisScript::currentTennisSpeed;
    if (TS::AI_serve_state == TS::AI_SERVE_STATE_FINISH_SERVE && TennisScript::currentTennisSpeed > GameInning::serveFastest_AI)
        GameInning::serveFastest_AI = TennisScript::currentTennisSpeed;
    if (TennisIsNotLandOppositeSide()) return true;
    if (isTennisOut()) return true;
    // NOT_FAIL must be cleared before FINISH_SERVE is promoted to it. In the other order a single
    // bounce would run through both steps and end at NULL, and the ace test at the second bounce
    // would no longer see a serve.
    if (TS::serve_state == TS::SERVE_STATE_NOT_FAIL) TS::SetPlayerServeState(TS::SERVE_STATE_NULL);
    if (TS::AI_serve_state == TS::AI_SERVE_STATE_NOT_FAIL) TS::SetAIPlayerServeState(TS::AI_SERVE_STATE_NULL);
    if (TS::serve_state == TS::SERVE_STATE_FINISH_SERVE) TS::SetPlayerServeState(TS::SERVE_STATE_NOT_FAIL);
    if (TS::AI_serve_state == TS::AI_SERVE_STATE_FINISH_SERVE) TS::SetAIPlayerServeState(TS::AI_SERVE_STATE_NOT_FAIL);
    return false;
}

// Handles a served ball landing out and a tossed ball reaching the floor. Each failing path starts
// the delayed restart itself, so the caller only has to clear the serve states.
bool GroundCollisionPlane001::ifServeFail() {
    auto fault = [this](int server) {
        // One counter is shared by both servers. It goes up with each fault and returns to 0 when
        // a serve lands in, so 1 means a first fault and 2 a double fault.
        const int n = ++GameRule::currentServeFailNum;
        if (n == 1 || n == 2) {
            Caption(n == 1 ? MiddleNotice::FAULT : MiddleNotice::DOUBLE);
            Play(AudioName::HitOut);
            GameInning::CountServeFault(server, n);
            // Set for a first fault but not for a double, which is how code reading the
            // isServeFail hook can tell the two apart.
            if (n == 1) isServeFail = true;
        }
        Call(n >= 2 ? "double_fault" : "fault", server);
        StartRoutine(delayServeFailReserve(1.f));
        return true;
    };
    if (TS::serve_state == TS::SERVE_STATE_FINISH_SERVE) {
        if (TennisSpace::ifPlayerOrAIPlayerServeOut(collisionPoint)) return fault(GameRule::PLAYER);
        GameRule::currentServeFailNum = 0;
    }
    // The ball reached the floor while the player was still in the toss pose. This is no fault:
    // the counter stays as it is, nobody loses, and the serve is simply repeated.
    if (TS::serve_state == TS::SERVE_STATE_KEEPTHROWPOSE) {
        CourtHooks::Call(CourtHooks::Get().playerTossToIdle);
        StartRoutine(delayServeFailReserve(1.f));
        isServeFail = true;
        Call("dropped_toss", -1);
        return true;
    }
    // The opponent's dropped toss likewise leaves the fault count alone and names no loser.
    if (TS::AI_serve_state == TS::AI_SERVE_STATE_KEEPTHROWPOSE) {
        StartRoutine(delayServeFailReserve(1.f));
        Call("dropped_toss", -1);
        return true;
    }
    if (TS::AI_serve_state == TS::AI_SERVE_STATE_FINISH_SERVE) {
        if (TennisSpace::ifPlayerOrAIPlayerServeOut(collisionPoint)) return fault(GameRule::AI_PLAYER);
        GameRule::currentServeFailNum = 0;
    }
    return false;
}

// The rally state tells who hit last. A ball from the player must land below kNetZ and one from
// the opponent above it; otherwise the hitter loses.
bool GroundCollisionPlane001::TennisIsNotLandOppositeSide() {
    const int s = TS::currentState;
    if ((s == TS::TENNIS_STATE_PLAYER_HAS_SERVE || s == TS::TENNIS_STATE_IS_RUNNING_TO_AI) && collisionPoint.z > kNetZ) {
        GameRule::fail_Player = GameRule::PLAYER;
        Call("own_side", GameRule::PLAYER);
        return true;
    }
    if ((s == TS::TENNIS_STATE_AIPLAYER_HAS_SERVE || s == TS::TENNIS_STATE_IS_RUNNING_TO_ME ||
         s == TS::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE) &&
        collisionPoint.z < kNetZ) {
        GameRule::fail_Player = GameRule::AI_PLAYER;
        Call("own_side", GameRule::AI_PLAYER);
        return true;
    }
    return false;
}

bool GroundCollisionPlane001::isTennisOut() {
    // Whether the ball is out depends on the contact point. The ball object's own position, read
    // below, only selects the caption and fills the log.
    if (!TennisSpace::ifPlayerOrAIPlayerHitOut(collisionPoint)) return false;
    eng::GameObject* ball = eng::Find("Tennis");
    const double z = ball ? static_cast<double>(ball->transform.position().z) : 0.0;
    const int s = TS::currentState;
    // In a rally state not handled below, no loser is named and fail_Player keeps its value, but
    // the ball still counts as out.
    int caption = MiddleNotice::NULL_NOTICE;
    int loser = -1;
    if (s == TS::TENNIS_STATE_IS_RUNNING_TO_AI) {
        loser = GameRule::PLAYER;
        GameRule::fail_Player = GameRule::PLAYER;
        // The depth picks the wording: for a shot to the far end, z 2 shows OUT and z 5 shows
        // FAULT. At the near end the limit is 24, so 25 shows OUT and 23 shows FAULT.
        caption = z < 3.63 ? MiddleNotice::OUT : MiddleNotice::FAULT;
    } else if (s == TS::TENNIS_STATE_IS_RUNNING_TO_ME || s == TS::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE) {
        loser = GameRule::AI_PLAYER;
        GameRule::fail_Player = GameRule::AI_PLAYER;
        caption = z > 24.0 ? MiddleNotice::OUT : MiddleNotice::FAULT;
    }
    if (MatchHooks::HasHud()) {
        MatchHooks::Call(MatchHooks::Get().showMiddle, caption);
        const glm::vec3 p = ball ? ball->transform.position() : glm::vec3(0.f);
        char line[128];  // room for any float in %f
        std::snprintf(line, sizeof line, "ball out at x %f y %f", p.x, p.y);
        eng::Log::Info(line);
        std::snprintf(line, sizeof line, "ball out at z %f", p.z);
        eng::Log::Info(line);
    }
    Play(AudioName::Out);
    Call("out", loser);
    return true;
}

// The game-over parameters are set before the wait and the serve restarts after it, so the pause
// runs with the point already stopped. A time of 0 or less skips the wait.
eng::Routine GroundCollisionPlane001::delayServeFailReserve(float time) {
    GameControl::gameOverSetPara();
    if (time > 0.f) co_await eng::Wait{time};
    GameRule::ServeFailRestartServe();
}

eng::Routine GroundCollisionPlane001::DestroyTempShadow(float time) {
    if (!tempShadow) co_return;
    if (time > 0.f) co_await eng::Wait{time};
    // Tested again because the pointer may have been cleared while the routine was suspended.
    if (tempShadow) tempShadow->transform.SetPosition({1.f, -3.f, 1.f});
}

}  // namespace game
