#pragma once
#include "game/players/AIPlayerAnimationControl.h"

namespace game {

// What the rest of the game calls to animate the opponent's character.
class AIPlayerAnimationController {
public:
    // Empty until first use (then the component of the object tagged "AIPlayer").
    static AIPlayerAnimationControl* AIAnCtrl;

    static void init(AIPlayerAnimationControl* control);
    static void PlayAIAnimation(AIPlayerAnimationControl::AIPlayerAnimationState currentAnimation);
    static void StopAllAIAnimation();
    // A run for a stroke starts (see CharacterAnimationControl::TakeBackWhileRunning).
    static void TakeBackWhileRunning(int runMode, float runTime, float readyIn);
    // A component going away lets go of itself, so no call reaches a dead one.
    static void Forget(const AIPlayerAnimationControl* control);

    static void ResetStatics();

    AIPlayerAnimationController() = delete;
};

}  // namespace game
