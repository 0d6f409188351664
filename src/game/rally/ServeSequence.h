#pragma once
#include <glm/glm.hpp>

#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace game {

class GameLogic;

// The serve: the walk of both players to the serve places, the player's toss
// and swipe-shaped strike, and the opponent's toss and strike as its decision
// model draws them. The routines run on the rally component.
class ServeSequence {
public:
    static constexpr float kTossHeight = 2.071669f;
    static constexpr float kWaitWhenPlayerServes = 0.5f;
    static constexpr float kWaitWhenAIServes = 0.7f;

    static eng::Routine LetAIAndPlayerGoToTherePlace();
    static eng::Routine Player_startThrowTennis(GameLogic& logic, float time);
    static eng::Routine Player_startHitTennis(GameLogic& logic, float deltatime);
    static eng::Routine AI_startThrowTennis(GameLogic& logic, float time);
    static eng::Routine AI_startHitTennis(GameLogic& logic, float time, float deltatime);

    // The ball at rest in the server's hand, the real ball hidden.
    static void InitializeTennis();
    // The ball is handed to the player's side.
    static void AI_ServeAndHitTennisDoTheSameThing();

    ServeSequence() = delete;

private:
    // The real ball shown where the server's hand ball is, at the toss height, thrown up.
    static void Toss(eng::GameObject* handBall, const glm::vec3& fallbackHand, const glm::vec3& upVelocity);
};

}  // namespace game
