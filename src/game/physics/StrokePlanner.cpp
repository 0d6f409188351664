/*
 * Turns a planned stroke into a racket angle and a racket velocity, for the player and for the
 * opponent. Both planners clear their outputs, choose an angle by stroke method and then by hit
 * pattern, adjust it for the situation, and pass it through a thin setter to RacketVelocity, which
 * solves the ball's flight to the ground. The setters read the stored angle, so it has to be
 * written before they are called. An angle of 1 degree or less ends planning with a zero velocity.
 * The aimed point is shared by both sides and holds the latest stroke's target.
 * LimitLaunchVelocity works separately, on a finished launch.
 */
#include "game/physics/StrokePlanner.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/TennisState.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/RacketAngles.h"
#include "game/physics/RacketImpact.h"
#include "game/physics/RacketParameter.h"
#include "game/physics/ReceiverPlanner.h"
#include "game/physics/ShotAiming.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&StrokePlanner::ResetStatics);
constexpr float kDegToRad = 0.017453292f;
using TS = TennisSpace;
using Script = TennisScript;

// A missing body counts as standing at the origin, so the angle code can run before the players
// exist.
glm::vec3 BodyPosition(eng::GameObject* body) { return body ? body->transform.position() : glm::vec3(0.f); }

// Looks at the previous state as well, so the stroke still counts as a serve return when the match
// state has just moved on.
bool ReturningServe(int serveState) {
    return TennisState::currentState == serveState || TennisState::lastCurrentState == serveState;
}
}  // namespace

float StrokePlanner::subAngleNet;
float StrokePlanner::playerRacketAngle;
glm::vec3 StrokePlanner::playerRacketHitVelocity;
float StrokePlanner::AIPlayerRacketAngle;
glm::vec3 StrokePlanner::AIPlayerRacketHitVelocity;
glm::vec3 StrokePlanner::longestPosition;

void StrokePlanner::ResetStatics() {
    subAngleNet = subAngleNetSrc;
    playerRacketAngle = AIPlayerRacketAngle = 0.f;
    playerRacketHitVelocity = AIPlayerRacketHitVelocity = longestPosition = glm::vec3(0.f);
}
// Fields are initialised in the order they are defined in a file, so this stays below them: placed
// above, a field with a run-time initialiser would be overwritten after the reset had set it.
static const bool kInitialised = (StrokePlanner::ResetStatics(), true);

// Finds the x at which the straight line from P to T crosses the net and lowers the angle in
// proportion to its distance from the centre. With P.x -2, T.x 2 and the net halfway, the crossing
// is 2 - 4 * 0.5 = 0. A crossing lengthBetweenHighAndLow away from the centre costs the full
// subAngleNet, 0.2 degrees after a reset. A lower angle tips the push upward, which gives more
// height over the net.
float StrokePlanner::NetCorrection(float angle, const glm::vec3& P, const glm::vec3& T) {
    // When P and T are almost level along the court the division would blow up, so the target's
    // own x stands in for the crossing.
    const float xn = std::fabs(T.z - P.z) < 0.1f ? T.x : T.x - (T.x - P.x) * (T.z - TS::kNetZ) / (T.z - P.z);
    return angle - subAngleNet * std::fabs(xn - TS::middleMiddle.x) / TS::lengthBetweenHighAndLow;
}

// Takes the ball's velocity after the rebound, then finds the push along the face normal (0, cos,
// -side * sin) that makes it come down at T. At 90 degrees the push is level, below that it lifts
// the ball and above it presses down. T.y is not used: the flight ends at height 0.
glm::vec3 StrokePlanner::RacketVelocity(const glm::vec3& P, const glm::vec3& V, float m, float M, float dt,
                                        const glm::vec3& T, float angle, float s, bool backspin) {
    // Written as negated comparisons so that a NaN mass or time step is rejected too.
    if (!(m > 0.f) || !(M > 0.f) || !(dt > 0.f)) return glm::vec3(0.f);
    const float share = s > 0.f ? RacketParameter::racketAntimissileRemainRadio
                                : RacketParameter::AIracketAntimissileRemainRadio;
    const glm::vec3 R = s > 0.f
        ? RacketImpact::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(V, m, dt, angle, share)
        : RacketImpact::AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(V, m, dt, angle, share);
    // Velocity after the rebound alone, before the racket's own push is added.
    const glm::vec3 U = V + R * dt / m;
    const float sinA = std::sin(angle * kDegToRad), cosA = std::cos(angle * kDegToRad);
    const float t = std::tan(angle * kDegToRad);
    // A face lying flat has no forward push, and both sinA and t are divisors below.
    if (std::fabs(sinA) < 1e-4f || std::fabs(t) < 1e-6f) return glm::vec3(0.f);
    const float D = T.z - P.z;
    // Requiring z speed D / tau fixes the push, and through the face angle also the upward speed.
    // Putting that into the height equation leaves a * tau^2 + c * tau + q = 0 for the flight time
    // tau.
    const float c = -U.y - s * U.z / t;
    const float q = s * D / t - P.y;
    // Backspin flies under its own gravity value, while the other patterns, topspin included, use
    // plain g.
    const float a = backspin ? PhysicsCalculate::SpinGravity(Script::HIT_BACKSPIN, false) / 2.f : PhysicsCalculate::g / 2.f;
    // Takes the later root, the landing. With U zero, P.y 1, D -20, side 1, 85 degrees and g taken
    // as 9.8, q is about -2.75 and a is 4.9, so tau is about 0.75 s and the ball needs about 26.7
    // m/s along the court.
    const float tau = (std::sqrt(std::fabs(c * c - 4.f * a * q)) - c) / (2.f * a);
    // No forward flight reaches the point with this face: no stroke rather than a wild one.
    if (!(tau > 1e-3f) || !std::isfinite(tau)) return glm::vec3(0.f);
    // The force is kept as a magnitude; the direction comes from side in the line below, the
    // player pushing towards -z and the opponent towards +z.
    const float F = std::fabs((D / tau - U.z) * m / (sinA * dt));
    // The y and z parts are the impulse divided by the racket's mass, whereas x is the ball's own
    // sideways speed, the offset covered in tau, with no mass in it.
    const glm::vec3 r{(T.x - P.x) / tau, F * cosA * dt / M, -s * F * sinA * dt / M};
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) ? r : glm::vec3(0.f);
}

void StrokePlanner::PlayerZhengPaiSetRacketVelocity(const glm::vec3& P, const glm::vec3& V, float m, float M, float dt,
                                                    const glm::vec3& T) {
    playerRacketHitVelocity = RacketVelocity(P, V, m, M, dt, T, playerRacketAngle, 1.f, false);
}
void StrokePlanner::PlayerTopspinSetRacketVelocity(const glm::vec3& P, const glm::vec3& V, float m, float M, float dt,
                                                   const glm::vec3& T) {
    playerRacketHitVelocity = RacketVelocity(P, V, m, M, dt, T, playerRacketAngle, 1.f, false);
}
void StrokePlanner::PlayerBackspinSetRacketVelocity(const glm::vec3& P, const glm::vec3& V, float m, float M, float dt,
                                                    const glm::vec3& T) {
    playerRacketHitVelocity = RacketVelocity(P, V, m, M, dt, T, playerRacketAngle, 1.f, true);
}
// The first argument, the server's position, is ignored; the flight starts at the ball.
void StrokePlanner::PlayerServeZhengPaiSetRacketVelocity(const glm::vec3&, const glm::vec3& P, const glm::vec3& V,
                                                         float m, float M, float dt, const glm::vec3& T) {
    playerRacketHitVelocity = RacketVelocity(P, V, m, M, dt, T, playerRacketAngle, 1.f, false);
}
void StrokePlanner::PlayerServeBackspinSetRacketVelocity(const glm::vec3&, const glm::vec3& P, const glm::vec3& V,
                                                         float m, float M, float dt, const glm::vec3& T) {
    playerRacketHitVelocity = RacketVelocity(P, V, m, M, dt, T, playerRacketAngle, 1.f, true);
}
void StrokePlanner::AIPlayerZHENGPAISetRacketVelocity(const glm::vec3& P, const glm::vec3& V, float m, float M,
                                                      float dt, const glm::vec3& T) {
    AIPlayerRacketHitVelocity = RacketVelocity(P, V, m, M, dt, T, AIPlayerRacketAngle, -1.f, false);
}
void StrokePlanner::AIPlayerBackspinSetRacketVelocity(const glm::vec3& P, const glm::vec3& V, float m, float M,
                                                      float dt, const glm::vec3& T) {
    AIPlayerRacketHitVelocity = RacketVelocity(P, V, m, M, dt, T, AIPlayerRacketAngle, -1.f, true);
}

namespace {
// Picks a base point by pattern and method, shifts it for a short swipe, then passes it on with
// the swipe length for rally patterns. Since the player hits towards -z, adding to z brings the
// point nearer the net. Serve patterns match none of the length branches and keep their
// destination.
glm::vec3 PlayerAimedPoint(const glm::vec3& P, int hitMethod, const glm::vec3& destination) {
    const glm::vec3& d = GameLogic::finger_para.direction;
    const glm::vec3 mid = (TS::middleSecondTop + TS::middleTop) * 0.5f;
    const int method = Script::playerCurrentHitMethod;
    glm::vec3 aimed(0.f);
    if (Script::IsServePattern(hitMethod)) {
        aimed = destination;
        // Met too low for a full serve: aimed just beyond the net.
        const auto& hh = TS::game_hit_fail_high;
        if (P.y > hh.serveHitNetLowestHigh && P.y < RacketAngles::lowestHitHifh) aimed.z = 12.49414f;
    } else if (hitMethod == Script::HIT_BACKSPIN) {
        aimed = ShotAiming::NewGetTheInsideTennisCourtDestinationForBackspin(d, P);
        if (glm::length(d) < 10.f) aimed.z += 1.2f;
    } else if (method == Script::PLAYER_HIT_METHOD_BLOCK) {
        const float a = AtanRatioDegrees(d.x, d.y);
        const float halfCourt = (TS::kNetZ - TS::middleSecondTop.z) / 2.f;
        // Swipes beyond 69 degrees aim at a sideline and slide from the middleSecondTop line
        // towards the net. At -69 the point is on that line, at -79.5 it is a quarter of the way
        // to the net, and at -90 halfway.
        if (a < -69.f) {
            aimed = {TS::inCourtXMax, 0.f, TS::middleSecondTop.z + halfCourt * (-69.f - a) / 21.f};
        } else if (a > 69.f) {
            aimed = {TS::inCourtXMin, 0.f, TS::middleSecondTop.z + halfCourt * (a - 69.f) / 21.f};
        } else {
            const float phi = ShotAiming::GetTheAngleByFingerDirection(d, P, TS::leftSecondTop, mid,
                                                                       TS::rightSecondTop, -69.f, 69.f);
            aimed = ShotAiming::NewGetTheInsideTennisCourtDestinationForBlock(phi, P, TS::leftSecondTop, mid,
                                                                              TS::rightSecondTop);
            if (glm::length(d) < 10.f) aimed.z += 0.7f;
        }
    } else {
        glm::vec3 d2 = d;
        // Flips a copy, so the shared swipe data stays as the input code left it.
        if (!GameLogic::finger_para.fingerTouchUp) d2.y = -d2.y;
        // From the middle band the swipe angle is mapped between three reference points; from
        // further out the aim is worked out from the direction itself.
        if (P.x > TS::thirdArea && P.x < TS::secondArea) {
            const float phi = ShotAiming::GetTheAngleByFingerDirection(d2, P, TS::leftSecondTop, mid,
                                                                       TS::rightSecondTop, -90.f, 90.f);
            aimed = ShotAiming::NewGetTheInsideTennisCourtDestination(phi, P, TS::leftSecondTop, mid,
                                                                      TS::rightSecondTop);
        } else {
            aimed = ShotAiming::New2GetTheInsideTennisCourtDestination(d2, P);
        }
        if (glm::length(d2) < 10.f) aimed.z += method == Script::PLAYER_HIT_METHOD_VOLLEY ? 0.7f : 2.f;
    }

    const float L = GameLogic::finger_para.actualLength;
    if (hitMethod == Script::HIT_TOPSPIN) {
        aimed = ShotAiming::GetTopspinLandPositinFromFingerDirection(aimed, P, L);
    } else if (hitMethod == Script::HIT_BACKSPIN) {
        aimed = method == Script::PLAYER_HIT_METHOD_VOLLEY
                    ? ShotAiming::GetZHENGPAILandPositinFromFingerDirection(aimed, P, L)
                    : ShotAiming::GetBackspinLandPositinFromFingerDirection(aimed, P, L);
    } else if (hitMethod == Script::HIT_ZHENGPAI || hitMethod == Script::HIT_TOUCH_NO_MOVE) {
        aimed = ShotAiming::GetZHENGPAILandPositinFromFingerDirection(aimed, P, L);
    }

    // Training discards the swipe's result for a fixed point. It comes last so that no earlier
    // shift can move it.
    if (GameRule::currentGameMode == GameRule::TRANNING) {
        aimed = hitMethod == Script::HIT_BACKSPIN ? TS::middleSecondTop
                                                  : (TS::middleSecondTop + TS::rightSecondTop) * 0.5f;
        aimed.z -= 3.f;
    }
    return aimed;
}
}  // namespace

void StrokePlanner::GetPlayerRacketVelocityAndAngle(const glm::vec3&, const glm::vec3& P, const glm::vec3& V, float m,
                                                    int hitMethod, float M, float dt, const glm::vec3& destination) {
    // Cleared first, so each early return below leaves a zero velocity, not the previous stroke's.
    playerRacketAngle = 0.f;
    playerRacketHitVelocity = glm::vec3(0.f);
    const bool serve = Script::IsServePattern(hitMethod);
    const int method = Script::playerCurrentHitMethod;
    // A serve may go ahead without a stroke method; a rally stroke may not.
    if (!serve && method == Script::PLAYER_HIT_METHOD_NULL) return;

    longestPosition = PlayerAimedPoint(P, hitMethod, destination);
    const bool training = GameRule::currentGameMode == GameRule::TRANNING;
    const glm::vec3 body = BodyPosition(GameLogic::player);

    float angle = 0.f;
    // The method is tested before the hit pattern, so blocks, volleys and high-pressure strokes
    // take their own angle and skip the net correction.
    if (method == Script::PLAYER_HIT_METHOD_BLOCK) {
        angle = RacketAngles::BlockSetAngle(P);
        if (ShotInputs::playerCurrentRunMode == ShotInputs::PLAYER_MODE_LEFT_HAND_BLOCK) angle -= 1.5f;
    } else if (method == Script::PLAYER_HIT_METHOD_VOLLEY) {
        angle = RacketAngles::VolleySetAngle(P, longestPosition);
    } else if (method == Script::PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH ||
               method == Script::PLAYER_HIT_METHOD_HIGH_PRESSURE_LOW) {
        angle = RacketAngles::HighPressureSetRacketAgle(P, body, hitMethod);
    } else {
        bool rally = true;
        switch (hitMethod) {
            case Script::HIT_ZHENGPAI:
            case Script::HIT_TOUCH_NO_MOVE:
                angle = training ? 85.f
                                 : RacketAngles::ZhengPaiSetAngle(P, longestPosition, body,
                                                                  GameLogic::finger_para.direction, true);
                break;
            case Script::HIT_TOPSPIN: angle = training ? 85.f : RacketAngles::TopspinSetAngle(P, longestPosition); break;
            case Script::HIT_BACKSPIN: angle = RacketAngles::BackspinSetAngle(P, longestPosition); break;
            case Script::HIT_SERVE_ZHENGPAI:
            case Script::HIT_SERVE_BACKSPIN:
                rally = false;
                if (training) {
                    angle = 92.f;
                    // Replaces the aimed point chosen earlier, so the velocity below is solved for
                    // the training target.
                    longestPosition = (TS::middleSecondTop + TS::leftSecondTop) * 0.5f;
                    longestPosition.z += 0.4f;
                } else {
                    angle = hitMethod == Script::HIT_SERVE_ZHENGPAI ? RacketAngles::ServeZhengpaiSetAngle(P, V)
                                                                    : RacketAngles::ServeBackspinSetAngle(P, V);
                }
                break;
            default: rally = false; break;
        }
        if (rally) angle = NetCorrection(angle, P, longestPosition);
    }
    // Stored before the test as well, so a stroke that stops here still shows its own angle. The
    // test precedes the adjustments, which therefore cannot turn a valid angle into a refusal.
    playerRacketAngle = angle;
    if (angle <= 1.f) return;

    // A serve is never taken after a bounce: a flag left from the last point must not tilt it.
    if (ReceiverPlanner::isAfterFall && !serve) angle -= 3.f;
    // The adjustments add up: 85 degrees after a bounce becomes 82, then takes the equipment
    // offset, 0 after a reset, and ends at 80.5 when the opponent has just served.
    angle += serve ? ShotInputs::racketSubServeDegreeAdd : ShotInputs::racketSubNotServeDegreeAdd;
    if (ReturningServe(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE)) angle -= 1.5f;
    playerRacketAngle = angle;

    switch (hitMethod) {
        case Script::HIT_ZHENGPAI:
        case Script::HIT_TOUCH_NO_MOVE: PlayerZhengPaiSetRacketVelocity(P, V, m, M, dt, longestPosition); break;
        case Script::HIT_TOPSPIN: PlayerTopspinSetRacketVelocity(P, V, m, M, dt, longestPosition); break;
        case Script::HIT_BACKSPIN: PlayerBackspinSetRacketVelocity(P, V, m, M, dt, longestPosition); break;
        case Script::HIT_SERVE_ZHENGPAI: PlayerServeZhengPaiSetRacketVelocity(body, P, V, m, M, dt, longestPosition); break;
        case Script::HIT_SERVE_BACKSPIN: PlayerServeBackspinSetRacketVelocity(body, P, V, m, M, dt, longestPosition); break;
        default: break;
    }
}

namespace {
// The opponent's misses of fast balls; true when this stroke fails.
bool AIMissesFastBall(float speed) {
    if (ReturningServe(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE)) {
        eng::Random::SeedFromClock();
        // Compares with the angle left by the player's last planned stroke, here the serve being
        // returned, so the player's planner must have run first.
        if (StrokePlanner::playerRacketAngle == RacketAngles::serveBestAngle) return eng::Random::Range(0, 3) == 0;
        if (speed > 39.5f) return eng::Random::Range(0, 5) == 0;
        return false;
    }
    // Formatted on the stack: this runs at every stroke of a rally.
    char line[64];  // room for any float in %f
    // The longest float needs 59 characters: 11 for the label, a sign, 39 digits, the point, 6
    // decimals and the terminator.
    std::snprintf(line, sizeof line, "tenniSpeed:%f", speed);
    eng::Log::Info(line);
    if (speed > 40.f) return true;
    int limit = -1;
    // The faster the ball, the higher the limit and the likelier a miss: at 36 the limit is 6, and
    // a ball at exactly 40 still gets a draw, with limit 8. At 30 or below the limit stays -1 and
    // no number is drawn.
    if (speed > 37.f) limit = 8;
    else if (speed > 35.f) limit = 6;
    else if (speed > 33.f) limit = 4;
    else if (speed > 30.f) limit = 1;
    return limit >= 0 && eng::Random::Range(0, 10) <= limit;
}
}  // namespace

void StrokePlanner::GetAIPlayerRacketVelocityAndAngle(const glm::vec3& T, const glm::vec3& P, const glm::vec3& V,
                                                      float m, int hitMethod, float M, float dt) {
    AIPlayerRacketAngle = 0.f;
    AIPlayerRacketHitVelocity = glm::vec3(0.f);
    const int method = Script::AIplayerCurrentHitMethod;
    if (method == Script::AIPLAYER_HIT_METHOD_NULL) return;
    // The aimed point of the stroke in flight is the opponent's own from here on:
    // its speed limits must not aim at the player's last target.
    longestPosition = T;
    const glm::vec3 body = BodyPosition(GameLogic::AIplayer);

    float angle = 0.f;
    if (method == Script::AIPLAYER_HIT_METHOD_BLOCK) {
        angle = RacketAngles::BlockSetAngle(P) - ShotInputs::netAttackDegree;
        if (ShotInputs::AIplayerCurrentRunMode == ShotInputs::AIPLAYER_MODE_LEFT_HAND_BLOCK) angle -= 1.5f;
    } else if (method == Script::AIPLAYER_HIT_METHOD_VOLLEY) {
        angle = RacketAngles::VolleySetAngle(P, T);
    } else if (method == Script::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH ||
               method == Script::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW) {
        angle = RacketAngles::HighPressureSetRacketAgle(P, body, hitMethod);
    } else {
        bool rally = true;
        switch (hitMethod) {
            case Script::HIT_ZHENGPAI:
            case Script::HIT_TOUCH_NO_MOVE:
                // The opponent has no swipe, so a fixed direction takes its place.
                angle = RacketAngles::ZhengPaiSetAngle(P, T, body, {100.f, 0.f, 100.f}, false);
                break;
            case Script::HIT_TOPSPIN: angle = RacketAngles::TopspinSetAngle(P, T); break;
            case Script::HIT_BACKSPIN: angle = RacketAngles::BackspinSetAngle(P, T); break;
            default: rally = false; break;
        }
        if (rally) angle = NetCorrection(angle, P, T);
    }

    // A miss is expressed as angle 0, which is stored and then stops planning at the test below
    // with the velocity still zero.
    if (AIMissesFastBall(glm::length(V))) angle = 0.f;
    AIPlayerRacketAngle = angle;
    if (angle <= 1.f) return;

    if (ReceiverPlanner::isAfterFall) angle -= 3.f;
    angle += Script::IsServePattern(hitMethod) ? ShotInputs::racketSubServeDegreeAdd
                                               : ShotInputs::racketSubNotServeDegreeAdd;
    if (ReturningServe(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE)) angle -= 1.f;
    AIPlayerRacketAngle = angle;

    // Topspin and the plain stroke share one setter, because their flights use the same gravity;
    // backspin needs its own.
    if (hitMethod == Script::HIT_TOPSPIN || hitMethod == Script::HIT_ZHENGPAI)
        AIPlayerZHENGPAISetRacketVelocity(P, V, m, M, dt, T);
    else if (hitMethod == Script::HIT_BACKSPIN)
        AIPlayerBackspinSetRacketVelocity(P, V, m, M, dt, T);
}

// The along-court limit is tested first, so a launch that breaks both limits gets the flat flight,
// and its new upward speed is not checked against 8. A limit of zero or less turns the first test
// off.
glm::vec3 StrokePlanner::LimitLaunchVelocity(const glm::vec3& launch, const glm::vec3& p, const glm::vec3& target,
                                             float maxAlongCourt) {
    const float vz = launch.z;
    if (std::fabs(vz) > maxAlongCourt && maxAlongCourt > 0.f) {
        const float zSpeed = vz < 0.f ? -maxAlongCourt : maxAlongCourt;
        // Flight time at the capped speed; the upward speed is then chosen to reach height 0 at
        // that moment. With a cap of 30 and 15 to cover, t is 0.5 s, and from height 1 with g
        // taken as 9.8 the ball rises at 0.45 m/s.
        const float t = std::fabs((target.z - p.z) / maxAlongCourt);
        if (t > 1e-3f) return {(target.x - p.x) / t, (PhysicsCalculate::g / 2.f * t * t - p.y) / t, zSpeed};
        return launch;
    }
    if (launch.y > 8.f) {
        // Time to rise at 8 m/s plus time to fall from the top. From height 1 with g taken as 9.8
        // that is about 0.82 + 0.93 = 1.75 s. The fmax keeps the root real for a ball far below
        // ground level.
        const float t = 8.f / PhysicsCalculate::g + std::sqrt(std::fmax(2.f * (p.y + 64.f / (2.f * PhysicsCalculate::g)) / PhysicsCalculate::g, 0.f));
        return {(target.x - p.x) / t, 8.f, (target.z - p.z) / t};
    }
    return launch;
}

}  // namespace game
