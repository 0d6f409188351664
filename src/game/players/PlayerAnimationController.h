#pragma once
#include "game/players/PlayerAnimationControl.h"

namespace game {

// What the rest of the game calls to animate the human player's character.
class PlayerAnimationController {
public:
    // Empty until first use (then the component of the object tagged "Player").
    static PlayerAnimationControl* playerAnCtrl;

    static void init(PlayerAnimationControl* control);
    static void PlayPlayerAnimation(PlayerAnimationControl::PlayerAnimationState currentAnimation);
    static void StopAllPlayerAnimation();
    // A run for a stroke starts (see CharacterAnimationControl::TakeBackWhileRunning).
    static void TakeBackWhileRunning(int runMode, float runTime, float readyIn);
    // A component going away lets go of itself, so no call reaches a dead one.
    static void Forget(const PlayerAnimationControl* control);

    static void ResetStatics();

    PlayerAnimationController() = delete;
};

}  // namespace game
