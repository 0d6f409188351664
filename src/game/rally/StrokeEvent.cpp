/*
 * Logs one "stroke" record per call, turning the numeric method and pattern into names and
 * measuring the gap between racket and ball at that instant. The gap is taken from the racket
 * head, else the hand, else a point derived from the body. StrokeSequence uses the same
 * measurement to decide whether a stroke may happen at all, so changing it changes play as well as
 * the log.
 */
#include "game/rally/StrokeEvent.h"

#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/physics/TennisScript.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/PlayerMove.h"
#include "game/players/FigureJoints.h"

namespace game {
namespace {

// The array index is the pattern value, so 8 reads HIT_TOPSPIN while -1 or 12 reads UNKNOWN. The
// entries must stay in the order of the pattern numbers.
std::string_view PatternName(int pattern) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "HIT_SERVE_ZHENGPAI", "HIT_SERVE_BACKSPIN", "HIT_FAQIU0",  "HIT_FAQIU1",   "HIT_FAQIU2",   "HIT_FAQIU3",
        "HIT_FAQIU4",         "HIT_TOUCH_NO_MOVE",  "HIT_TOPSPIN", "HIT_BACKSPIN", "HIT_ZHENGPAI", "HIT_NULL"};
    return pattern >= 0 && pattern < int(kNames.size()) ? kNames[pattern] : "UNKNOWN";
}

// The hit methods are numbered alike for both sides.
std::string_view MethodName(int method) {
    static constexpr std::array<std::string_view, 6> kNames = {"NULL",  "AFTER_LAND",         "BLOCK",
                                                               "VOLLEY", "HIGH_PRESSURE_HIGH", "HIGH_PRESSURE_LOW"};
    return method >= 0 && method < int(kNames.size()) ? kNames[method] : "UNKNOWN";
}

}  // namespace

// A result of -1 means there was no ball or no body to measure, not that the racket is close.
float StrokeEvent::RacketDistance(bool ai) {
    if (!GameControl::Tennis) return -1.f;
    const glm::vec3 ball = GameControl::Tennis->position();
    const eng::GameObject* striker = ai ? GameLogic::AIplayer : GameLogic::player;
    // A frame that is not drawn leaves the racket's reach off until it is read.
    if (eng::Animator* animator = striker ? striker->GetComponent<eng::Animator>() : nullptr) animator->ShowReaches();
    if (const eng::Transform* head = striker ? FigureJoints::RacketHead(*striker) : nullptr)
        return glm::distance(ball, head->position());
    const eng::Transform* hand = ai ? GameLogic::AIplayerHandTransform : GameLogic::playerHandTransform;
    if (hand) return glm::distance(ball, hand->position());
    const eng::GameObject* body = ai ? GameLogic::AIplayer : GameLogic::player;
    if (!body) return -1.f;
    // Without a hand, the contact point the stroke was run for stands in for
    // it; contact points lie on the ground, so the distance is along it.
    const glm::vec3 reach = ai ? AIPlayerMove::TennisReachPosition : PlayerMove::TennisReachPosition;
    const glm::vec3 feet = ai ? AIPlayerMove::AIPlayerRunToDestination : PlayerMove::PlayerRunToDestination;
    // The planned offset from feet to contact is moved to where the body stands now. With reach.x
    // 1.0, feet.x 0.4 and the body at x 2.0, the contact is at x 2.6.
    const glm::vec3 at = body->transform.position() + (reach - feet);
    return glm::distance(glm::vec2(ball.x, ball.z), glm::vec2(at.x, at.z));
}

void StrokeEvent::Emit(const Stroke& s) {
    // Leaving here also skips the distance measurement below, which touches the striker's
    // animator.
    if (!eng::EventLog::enabled()) return;
    eng::EventLog::Emit("stroke")
        .Str("side", s.ai ? "AI_PLAYER" : "PLAYER")
        .Bool("serve", s.serve)
        .Str("hit_method", MethodName(s.hitMethod))
        .Str("fly_pattern", PatternName(s.flyPattern))
        .Int("run_mode", s.runMode)
        .Num("speed", glm::length(s.launch))
        .Vec3("velocity", s.launch.x, s.launch.y, s.launch.z)
        .Num("racket_angle", s.racketAngle)
        .Num("racket_distance", RacketDistance(s.ai))
        .Bool("fast_trail", s.fastTrail);
}

}  // namespace game
