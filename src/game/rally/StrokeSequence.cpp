/*
 * Carries a rally stroke from the ball entering a striker's hit window to the other side's run. A
 * trigger checks the window and starts a stroke routine, which may wait for the ball to reach the
 * planned depth, then settles the flight pattern, builds a force for the ball and plans where the
 * receiver should stand. Two follow-up routines then send the receiver running and bring the
 * striker back. The steps share static state in GameLogic, GameControl, TennisScript and
 * TennisHitForce, so the order of writes matters. The player's end lies toward greater z, so a
 * ball coming to the player has positive z velocity.
 */
#include "game/rally/StrokeSequence.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/rally/StrokeEvent.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerDifficulty.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/Player.h"
#include "game/players/PlayerMove.h"
#include "game/players/RunPlanner.h"

namespace game {
namespace {

using TS = TennisScript;
using State = TennisState;
using THF = TennisHitForce;

bool Training() { return GameRule::currentGameMode == GameRule::TRANNING; }

// Without a body the origin stands in, so the run planners still get a start point.
glm::vec3 BodyPosition(const eng::GameObject* body) { return body ? body->transform.position() : glm::vec3(0.f); }

// Height is ignored and the limit is exclusive: a figure off by 0.3 on both x and z (0.42 away)
// has arrived, one off by 0.4 on both (0.57) has not.
bool Near(const eng::GameObject* body, const glm::vec3& destination) {
    if (!body) return false;
    const glm::vec3 p = body->transform.position();
    return glm::length(glm::vec2(p.x - destination.x, p.z - destination.z)) < 0.5f;
}

bool PlayerSmash(int method) {
    return method == TS::PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH || method == TS::PLAYER_HIT_METHOD_HIGH_PRESSURE_LOW;
}

bool BlockOrVolley(int method) { return method == TS::PLAYER_HIT_METHOD_BLOCK || method == TS::PLAYER_HIT_METHOD_VOLLEY; }

// The flight after the speed limits: faster than `maxAlongCourt` along the
// court, a flat flight at that speed landing at `flatTarget`; more than 8 m/s
// upward, a lob landing at `lobTarget`.
glm::vec3 LimitedFlight(const glm::vec3& P, const glm::vec3& position, const glm::vec3& flatTarget,
                        const glm::vec3& lobTarget, float maxAlongCourt) {
    // The speed along the court is tested first, so a flight that is both too fast and too high is
    // flattened, not lobbed.
    if (std::fabs(P.z) > maxAlongCourt) return THF::LimitLaunchVelocity(P, position, flatTarget, maxAlongCourt);
    if (P.y > 8.f) return THF::LimitLaunchVelocity(P, position, lobTarget, maxAlongCourt);
    // An unlimited flight comes back bit for bit, which lets callers detect a change with a plain
    // != comparison.
    return P;
}

void Sound() { MatchHooks::Call(MatchHooks::Get().playSound, AudioName::HitTennis); }

// The hit window is a band of depths: a ball that has left the track its run
// was planned on (off a net cord, say) can cross it far to the side of a
// figure that arrived late. No stroke is made where the racket cannot meet it.
constexpr float kRacketReach = 1.f;
bool WithinReach(bool ai) { return StrokeEvent::RacketDistance(ai) <= kRacketReach; }

}  // namespace

// True when the striker should leave a ball that is heading out. A ball that has already bounced
// is never left, and neither is a planned block or volley. The opponent's method goes through the
// same player constants, which works because both sides number their methods alike.
bool StrokeSequence::LetBallGo(bool bouncedHere, int hitMethod) {
    if (bouncedHere || BlockOrVolley(hitMethod) || !GameControl::Tennis) return false;
    const eng::Rigidbody& ball = *GameControl::Tennis;
    return TennisSpace::ifTennisLandTooOut(PhysicsCalculate::PredictTennisLandPosition(ball.position(), ball.velocity));
}

// Starts the player's stroke once the ball is inside the depth window and the figure has reached
// its destination. With D.z 10 and a hit length of 2, the window runs from 8.4 to 11.8.
void StrokeSequence::PlayerStrokeTrigger(GameLogic& logic) {
    if (!GameLogic::canPlayerHitTennis || GameControl::gameOver || !GameControl::Tennis) return;
    const glm::vec3 D = PlayerMove::PlayerRunToDestination;
    const float z = GameControl::Tennis->position().z;
    const float L = GameLogic::hitLength;
    if (z < D.z - L + 0.4f || z > D.z + L - 0.2f || !Near(GameLogic::player, D)) return;
    const bool bounced = GroundCollisionPlane001::CollisionPlayerSide;
    // A volley planned for a ball that has bounced since has no racket angle
    // left to return it with: it is let go, as the opponent's is.
    if (bounced && TS::playerCurrentHitMethod == TS::PLAYER_HIT_METHOD_VOLLEY) return;
    if (LetBallGo(bounced, TS::playerCurrentHitMethod)) return;
    // The fixed step is passed because the stroke converts velocity changes into forces by
    // dividing by it.
    logic.StartRoutine(Player_JustGiveTheTennisForceLetItFly(logic, eng::Time::fixedDeltaTime()));
}

// Mirrors the player's trigger with its own window: D.z -10 and a length of 2 accept z from -12 to
// -8.5. A volley on a bounced ball is not filtered here but in AI_DoHitTennisToPlayer, after the
// racket is computed.
void StrokeSequence::AIStrokeTrigger(GameLogic& logic) {
    if (!GameLogic::canAIHitTennis || GameControl::gameOver || !GameControl::Tennis) return;
    const glm::vec3 D = AIPlayerMove::AIPlayerRunToDestination;
    const float z = GameControl::Tennis->position().z;
    const float L = GameLogic::AI_hitLength;
    if (z < D.z - L || z > D.z + L - 0.5f || !Near(GameLogic::AIplayer, D)) return;
    if (LetBallGo(GroundCollisionPlane001::CollisionAIPlayerSide, TS::AIplayerCurrentHitMethod)) return;
    logic.StartRoutine(AI_DoHitTennisToPlayer(logic, eng::Time::fixedDeltaTime()));
}

// Both limits must be passed. With the destination at z 10 and a hit length of 2, the ball counts
// as past beyond z 12, provided that is also beyond middleMiddle.z.
bool StrokeSequence::BallIsPastPlayer() {
    if (!GameControl::Tennis) return false;
    const float z = GameControl::Tennis->position().z;
    return z > TennisSpace::middleMiddle.z && z > PlayerMove::PlayerRunToDestination.z + GameLogic::hitLength;
}

eng::Routine StrokeSequence::Player_JustGiveTheTennisForceLetItFly(GameLogic& logic, float deltaTime) {
    GameLogic::finger_para.SetFingerPara(GameLogic::touchStartPosition, GameLogic::touchMovedPosition,
                                         GameLogic::fingerTouchTime);
    // A value of 1 lies beyond the 0.9 limit in JudgeHitOccasion, so the stroke is judged LATE as
    // long as the good band is narrower than that.
    if (!GameLogic::touchEnd) GameLogic::bestHitTime = 1.f;  // the finger is still down: late
    // Copied before the wait, so the pattern rules below use the method the stroke began with even
    // if the shared value changes meanwhile.
    const int method = TS::playerCurrentHitMethod;
    if (GameControl::Tennis) {
        const glm::vec3 D = PlayerMove::PlayerRunToDestination;
        const glm::vec3 p = GameControl::Tennis->position();
        // The window opens before the ball reaches the planned depth, so the stroke waits out the
        // rest: 1 unit short at 5 units per second is 0.2 s. Clearing canPlayerHitTennis keeps the
        // trigger from starting a second stroke during the wait. Blocks and volleys are struck at
        // once.
        if (p.z < D.z && !BlockOrVolley(method)) {
            GameLogic::canPlayerHitTennis = false;
            const float t = RunPlanner::SafeDiv(D.z - p.z, GameControl::Tennis->velocity.z);
            if (t > 0.f) co_await eng::Wait{t};
        }
    }
    // Everything is tested again because the match or the ball may have gone during the wait, and
    // the racket's reach matters at the contact, not at the trigger.
    if (GameControl::gameOver || !GameControl::Tennis || !WithinReach(false)) co_return;

    int pattern = THF::GetTennisFlyPattern();
    if (method == TS::PLAYER_HIT_METHOD_VOLLEY && pattern == TS::HIT_TOPSPIN) pattern = TS::HIT_ZHENGPAI;
    // This overrides the finger gesture. The rules after it change topspin alone, so the backspin
    // set here survives them.
    if (PlayerMove::playerCurrentRunMode == PlayerMove::PLAYER_MODE_LEFT_HAND_VOLLEY) pattern = TS::HIT_BACKSPIN;
    if (method == TS::PLAYER_HIT_METHOD_BLOCK && pattern == TS::HIT_TOPSPIN) pattern = TS::HIT_ZHENGPAI;
    // Topspin needs room: a ball taken short in the court is hit flat.
    if (GroundCollisionPlane001::collisionPoint.z < TennisSpace::middleSecondBottom.z && pattern == TS::HIT_TOPSPIN)
        pattern = TS::HIT_ZHENGPAI;
    // The pattern must be stored before the launch: the shared launch method takes no pattern
    // argument and reads Player::currentMethod and TS::currentTennisFlyPattern instead.
    Player::SetCurrentMethod(pattern);
    if (!PlayerSmash(method) && pattern == TS::HIT_TOPSPIN) MatchHooks::Call(MatchHooks::Get().showTopspin);
    TS::SetCurrentHitMethod(pattern);

    const eng::Rigidbody& ball = *GameControl::Tennis;
    THF::GetPlayerRacketVelocityAndAngle(logic.transform().position(), ball.position(), ball.velocity, ball.mass,
                                         pattern, 1.f, deltaTime, glm::vec3(0.f));
    Player_ServeAndHitTennisDoTheSameThing(logic, deltaTime, true);
    State::SetCurrentState(State::TENNIS_STATE_IS_RUNNING_TO_AI);
}

// Launches the ball for both the serve and the rally stroke, from the racket velocity and angle
// already held in TennisHitForce. The force is refined in stages: a stage that wants velocity r
// replaces F with (r - v) * m / dt. With m 1, v.z 5, r.z -20 and dt 0.02, F.z becomes -1250.
void StrokeSequence::Player_ServeAndHitTennisDoTheSameThing(GameLogic& logic, float dt, bool IsHit) {
    // Cleared ahead of the guard, so a used gesture does not linger even when no ball is launched.
    GameLogic::touchBegin = GameLogic::touchEnd = false;
    if (!GameControl::Tennis || !(dt > 0.f)) return;
    eng::Rigidbody& ball = *GameControl::Tennis;
    const glm::vec3 v = ball.velocity, position = ball.position();
    const float m = ball.mass;
    const glm::vec3 u = THF::playerRacketHitVelocity;
    const float a = THF::playerRacketAngle;

    glm::vec3 F = THF::GetTheSupportForceFromPlayerHitForce(THF::GetForceByMassAndVelocity(u, 1.f, dt), a, 1.f);
    // The incoming ball's rebound counts only above an angle of 1. The same threshold gates the
    // hit sound below and the timing verdict in WaitAIActionTime.
    if (a > 1.f)
        F += THF::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(v, m, dt, a,
                                                                                           kPlayerRemainRadio);
    const float timing = GameLogic::bestHitTime;
    // Net clearance is adjusted for rally strokes outside training. Backspin gets it whatever the
    // timing, other patterns only when the timing falls inside the good band.
    if (IsHit && !Training() &&
        (TS::currentTennisFlyPattern == TS::HIT_BACKSPIN || std::fabs(timing) <= PhysicsCalculate::bestHitTimeSeperate)) {
        const glm::vec3 launch = (F * dt + m * v) / m;
        const glm::vec3 r = PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(timing, position, THF::longestPosition, launch);
        // A near-zero answer is treated as no correction and leaves the force as it was.
        if (glm::length(r) > 0.1f) F = (r - v) * m / dt;
    }
    const glm::vec3 P = F * dt + m * v;
    // Taken before the speed limits: the receiver's standing place is planned from this force,
    // while the trail, the log and the receiver's run use the limited flight.
    const glm::vec3 plannedForce = P / dt;
    const glm::vec3 flight = LimitedFlight(P, position, THF::longestPosition, THF::longestPosition, kPlayerMaxSpeed);
    if (flight != P) F = (flight - v) * m / dt;

    ball.AddForce(F);
    const glm::vec3 best =
        THF::GetAIPlayerBestStandPositionAndSetHitMethod(plannedForce, m, dt, position, Player::currentMethod);
    const bool fast = HighSpeedTrail(flight, IsHit, false);
    StrokeEvent::Emit({false, !IsHit, TS::playerCurrentHitMethod, TS::currentTennisFlyPattern,
                       PlayerMove::playerCurrentRunMode, flight, a, fast});
    logic.StartRoutine(WaitAIActionTime(best, flight, IsHit));
    // A serve does not start the return run from here.
    if (IsHit) logic.StartRoutine(Player_WaitFinishHitAnimation(best));
    GameControl::SetTennisIsRunningToAIPlayer();
    if (a > 1.f) Sound();
}

eng::Routine StrokeSequence::AI_DoHitTennisToPlayer(GameLogic& logic, float dt) {
    eng::Log::Info("**********************AI_DoHitTennisToPlayer*************************");
    const int method = TS::AIplayerCurrentHitMethod;
    const bool volley = method == TS::AIPLAYER_HIT_METHOD_VOLLEY;
    if (GameControl::Tennis) {
        const glm::vec3 D = AIPlayerMove::AIPlayerRunToDestination;
        const glm::vec3 p = GameControl::Tennis->position();
        // The opponent receives balls moving toward smaller z, so the quotient is negative and its
        // absolute value is the wait: 2 units at -10 units per second is 0.2 s. In training the
        // ball is struck without waiting.
        if (p.z > D.z && !volley && method != TS::AIPLAYER_HIT_METHOD_BLOCK && !Training()) {
            const float t = std::fabs(RunPlanner::SafeDiv(p.z - D.z, GameControl::Tennis->velocity.z));
            GameLogic::canAIHitTennis = false;
            if (t > 0.f) co_await eng::Wait{t};
        }
    }
    if (GameControl::gameOver || !GameControl::Tennis || !(dt > 0.f) || !WithinReach(true)) co_return;

    const bool smash =
        method == TS::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH || method == TS::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW;
    int k = AIPlayerMove::AIplayerHitMethod;
    // Later lines win: a block or smash discards the drawn pattern, a volley loses topspin, and
    // the left-hand volley run mode forces backspin over both.
    if (method == TS::AIPLAYER_HIT_METHOD_BLOCK || smash) k = TS::HIT_ZHENGPAI;
    if (volley && k == TS::HIT_TOPSPIN) k = TS::HIT_ZHENGPAI;
    if (AIPlayerMove::AIplayerCurrentRunMode == AIPlayerMove::AIPLAYER_MODE_LEFT_HAND_VOLLEY) k = TS::HIT_BACKSPIN;
    AIPlayerMove::SetHitMethod(k);
    TS::SetCurrentHitMethod(k);

    eng::Rigidbody& ball = *GameControl::Tennis;
    const glm::vec3 v = ball.velocity, position = ball.position();
    const float m = ball.mass;
    const glm::vec3& msb = TennisSpace::middleSecondBottom;
    // Training aims at one fixed spot, 3.5 beyond middleSecondBottom along z; a match lets the
    // difficulty model choose from the pattern and the incoming velocity.
    const glm::vec3 T = Training() ? glm::vec3(msb.x, msb.y, msb.z + 3.5f)
                                   : AIPlayerDifficulty::GetAIPlayerLandPositionDepandHitMethod(k, v);
    THF::GetAIPlayerRacketVelocityAndAngle(T, position, v, m, k, 1.f, dt);
    const float a = THF::AIPlayerRacketAngle;
    const glm::vec3 u = THF::AIPlayerRacketHitVelocity;
    char line[64];
    std::snprintf(line, sizeof line, "racketAngle:%f", a);
    eng::Log::Info(line);
    std::snprintf(line, sizeof line, "racketVelocity:%f", glm::length(u));
    eng::Log::Info(line);
    // Giving up here leaves the ball's flight untouched: no force, no log record and no follow-up
    // routines.
    if ((volley && GroundCollisionPlane001::CollisionAIPlayerSide) || a <= 1.f) co_return;

    glm::vec3 F = THF::GetTheSupportForceFromAIPlayerHitForce(THF::GetForceByMassAndVelocity(u, 1.f, dt), a, 1.f) +
                  THF::AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(v, m, dt, a,
                                                                                                   kAIRemainRadio);
    // Move the landing onto the target.
    {
        const glm::vec3 launch = (F * dt + m * v) / m;
        const glm::vec3 L = THF::GetLandPositionWithVelocity(launch, position, true);
        // Backspin's upward force is taken off gravity, so the ball stays up longer and needs a
        // smaller correction for the same miss.
        const float g = k == TS::HIT_BACKSPIN ? PhysicsCalculate::g - TS::backspinAddforce.y / m : PhysicsCalculate::g;
        // Time until the ball falls to height 0, the positive root of y + vy*t - g*t*t/2. With vy
        // 5, y 1 and g 10 it is about 1.17 s, so a landing 2 short needs about 1.71 more speed.
        // The clamp keeps the square root real, and the test below avoids dividing by almost
        // nothing.
        const float tau = (launch.y + std::sqrt(std::fmax(launch.y * launch.y + 2.f * g * position.y, 0.f))) / g;
        if (tau > 1e-3f) F += glm::vec3((T.x - L.x) / tau, 0.f, (T.z - L.z) / tau) / dt;
    }
    // Smashes and the block stance close to the net keep their direct line, without a net
    // clearance adjustment.
    if (!smash && TennisSpace::AIplayerCurrentStandPosition != TennisSpace::AIPLAYER_STAND_CLOSE_NET_USE_BLOCK &&
        !Training()) {
        const glm::vec3 launch = (F * dt + m * v) / m;
        glm::vec3 r = PhysicsCalculate::AIplayerDecideThePastNetHigh(position, T, launch);
        // The opponent hits toward greater z, so a one-sided cap is enough to bound its speed
        // along the court.
        r.z = std::min(r.z, GameLogic::AI_largestZSpeed);
        if (glm::length(r) > 0.1f) F = (r - v) * m / dt;
    }
    const glm::vec3 P = F * dt + m * v;
    const glm::vec3 plannedForce = P / dt;
    // A flight too fast along the court is re-aimed at longestPosition, whereas a lob keeps the
    // chosen target T.
    const glm::vec3 flight = LimitedFlight(P, position, THF::longestPosition, T, kAIMaxSpeed);
    if (flight != P) F = (flight - v) * m / dt;

    ball.AddForce(F);
    State::SetCurrentState(State::TENNIS_STATE_IS_RUNNING_TO_ME);
    const glm::vec3 best = THF::GetPlayerBestStandPositionAndSetHitMethod(plannedForce, m, dt, position, k);
    StrokeEvent::Emit({true, false, method, k, AIPlayerMove::AIplayerCurrentRunMode, flight, a,
                       HighSpeedTrail(flight, true, true)});
    logic.StartRoutine(WaitPlayerActionTime(best, flight, true));
    logic.StartRoutine(AI_WaitFinishHitAnimation(best));
    GameControl::SetTennisIsRunningToPlayer();
    State::SetCurrentState(State::TENNIS_STATE_IS_RUNNING_TO_ME);
    Sound();
}

// The good band is tested first and includes both ends. Timings between the band and 0.9 give no
// verdict: with a band of 0.3, 0.2 is GOOD, 0.5 gives none, 0.95 is LATE and -0.95 is EARLY.
int StrokeSequence::JudgeHitOccasion(float t) {
    const float band = PhysicsCalculate::bestHitTimeSeperate;
    if (t >= -band && t <= band) return GOOD;
    if (t < -0.9f) return EARLY;
    if (t > 0.9f) return LATE;
    return kNoVerdict;
}

// Shows the trail and timing verdict first, then delays the opponent's reaction. The vectors are
// taken by value because the routine outlives the locals of the method that starts it; references
// would dangle after the first wait.
eng::Routine StrokeSequence::WaitAIActionTime(glm::vec3 hitBestPositin, glm::vec3 lastVelocity, bool isHit) {
    SetTennisTrailRenderer(lastVelocity, isHit, false);
    if (THF::playerRacketAngle > 1.f && !PlayerSmash(TS::playerCurrentHitMethod)) {
        const int verdict = JudgeHitOccasion(GameLogic::bestHitTime);
        if (verdict != kNoVerdict) MatchHooks::Call(MatchHooks::Get().showHitOccasion, verdict);
    }
    // A serve and a rally stroke have separate delays, and a blocked ball gives the opponent none.
    if (!isHit) co_await eng::Wait{GameLogic::serveActiveTime};
    else if (TS::playerCurrentHitMethod != TS::PLAYER_HIT_METHOD_BLOCK) co_await eng::Wait{GameLogic::hitTennisActiveTime};
    // The body's position is read after the delay, so the run starts from where the figure stands
    // by then.
    AIPlayerMove::NewRunToTheBestPlaceToHitTennis(BodyPosition(GameLogic::AIplayer), hitBestPositin, lastVelocity);
    AIPlayerMove::SetHitMethod(AIPlayerDifficulty::GetAIPlayerHitMethod(lastVelocity));
}

eng::Routine StrokeSequence::WaitPlayerActionTime(glm::vec3 hitBestPositin, glm::vec3 lastVelocity, bool isHit) {
    SetTennisTrailRenderer(lastVelocity, isHit, true);
    if (!isHit) co_await eng::Wait{GameLogic::serveActiveTime};
    else if (TS::AIplayerCurrentHitMethod != TS::AIPLAYER_HIT_METHOD_BLOCK)
        co_await eng::Wait{GameLogic::hitTennisActiveTime};
    // The point can end during the delay, in which case the player is not sent running.
    if (!GameControl::gameOver)
        PlayerMove::NewRunToTheBestPlaceToHitTennis(BodyPosition(GameLogic::player), hitBestPositin, lastVelocity);
}

// Lets the swing finish, for as long as the run mode of this stroke asks, before the player
// returns to position.
eng::Routine StrokeSequence::Player_WaitFinishHitAnimation(glm::vec3 AIBestHitPlace) {
    const float wait = RunPlanner::TimingOf(PlayerMove::playerCurrentRunMode).afterHit;
    if (wait > 0.f) co_await eng::Wait{wait};
    // If the ball is already coming back, the player is left alone, since a return run would
    // replace the run to meet it.
    if (!GameControl::gameOver && !GameControl::tennisRunningToPlayer)
        PlayerMove::RunToResetPosition(AIBestHitPlace, BodyPosition(GameLogic::player));
}

eng::Routine StrokeSequence::AI_WaitFinishHitAnimation(glm::vec3 playerBestHitPosition) {
    const float wait = RunPlanner::TimingOf(AIPlayerMove::AIplayerCurrentRunMode).afterHit;
    if (wait > 0.f) co_await eng::Wait{wait};
    // The opposite test to the player's: the opponent goes back only while its own shot is still
    // on the way to the player.
    if (!GameControl::gameOver && GameControl::tennisRunningToPlayer)
        AIPlayerMove::RunToResetPosition(playerBestHitPosition, BodyPosition(GameLogic::AIplayer));
}

// The opponent needs 20 more than the player's threshold in a rally and 30 more on a serve, but no
// timing. The player needs both speed and timing, and the upper timing limit is exclusive, so a
// stroke exactly at the band's end is GOOD yet gets no fast trail.
bool StrokeSequence::HighSpeedTrail(const glm::vec3& tennisVelocity, bool isHit, bool isAI) {
    const float kmh = PhysicsCalculate::GetKMperHour(glm::length(tennisVelocity));
    const float t = GameLogic::bestHitTime;
    const float band = PhysicsCalculate::bestHitTimeSeperate;
    if (isAI) return isHit ? kmh > TS::speedHitForTrail + 20.f : kmh > TS::speedServeForTrail + 30.f;
    if (isHit) return t >= -band && t < band && kmh > TS::speedHitForTrail;
    return t >= -0.25f && t < 0.25f && kmh > TS::speedServeForTrail;
}

bool StrokeSequence::SetTennisTrailRenderer(const glm::vec3& tennisVelocity, bool isHit, bool isAI) {
    // Stored before the hook below is called, so a speed display can read the new value.
    TS::currentTennisSpeed = PhysicsCalculate::GetKMperHour(glm::length(tennisVelocity));
    if (!isHit && std::fabs(tennisVelocity.z) > 1.f) MatchHooks::Call(MatchHooks::Get().showBallSpeed);
    // A stored time of zero or less leaves the trail's own length alone.
    if (TS::tr && TS::trTime > 0.f) TS::tr->time = TS::trTime;
    const bool fast = HighSpeedTrail(tennisVelocity, isHit, isAI);
    if (TS::tr && GameLogic::instance) {
        const auto& look = fast ? GameLogic::instance->highSpeedMaterial : GameLogic::instance->lowSpeedMaterial;
        // A look that is not set keeps the material already on the trail.
        if (look) TS::tr->material = look;
    }
    return fast;
}

}  // namespace game
