/*
 * Writes one event log line for a stroke, combining the values the caller passes in with a
 * distance measured from the live scene. The ball, racket and player positions are read during the
 * call, so it has to run while they still stand as they did at the contact.
 */
#include "game/match/StrokeEvent.h"

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/characters/CharacterModel.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/physics/TennisScript.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/PlayerMove.h"

namespace game {

// Tries the racket head first, then the hand, then an estimate from the body. The result is -1
// when there is no ball or no body to measure from, which cannot be mistaken for a distance.
float StrokeEvent::RacketDistance(bool ai) {
    if (!GameControl::Tennis) return -1.f;
    const glm::vec3 ball = GameControl::Tennis->position();
    const eng::GameObject* striker = ai ? GameLogic::AIplayer : GameLogic::player;
    if (const eng::Transform* head = striker ? CharacterModel::RacketHead(*striker) : nullptr)
        return glm::distance(ball, head->position());
    const eng::Transform* hand = ai ? GameLogic::AIplayerHandTransform : GameLogic::playerHandTransform;
    if (hand) return glm::distance(ball, hand->position());
    const eng::GameObject* body = ai ? GameLogic::AIplayer : GameLogic::player;
    if (!body) return -1.f;
    // Without a hand, the contact point the stroke was run for stands in for it.
    const glm::vec3 reach = ai ? AIPlayerMove::TennisReachPosition : PlayerMove::TennisReachPosition;
    const glm::vec3 feet = ai ? AIPlayerMove::AIPlayerRunToDestination : PlayerMove::PlayerRunToDestination;
    // The offset from the run's destination to its contact point is applied to where the body
    // really stands. With feet at x 2, reach at x 2.5 and the body at x 3, the point is x 3.5, and
    // a ball at x 4 is 0.5 away if the other axes agree.
    return glm::distance(ball, body->transform.position() + (reach - feet));
}

void StrokeEvent::Emit(const Stroke& s) {
    if (!eng::EventLog::enabled()) return;
    eng::EventLog::Emit("stroke")
        .Str("side", s.ai ? "AI_PLAYER" : "PLAYER")
        .Bool("serve", s.serve)
        .Int("hit_method", s.hitMethod)
        .Int("fly_pattern", s.flyPattern)
        .Int("run_mode", s.runMode)
        .Num("speed", glm::length(s.launch))
        .Vec3("velocity", s.launch.x, s.launch.y, s.launch.z)
        .Num("racket_angle", s.racketAngle)
        .Num("racket_distance", RacketDistance(s.ai))
        .Bool("fast_trail", s.fastTrail);
}

}  // namespace game
