/*
 * Declares the opponent's animation states and the component that plays them. Callers normally go
 * through AIPlayerAnimationController, which passes a state to PlayAIAnimation and then stores it
 * in currentAIState. The trigger, the state and the mover links are static, so they are shared by
 * all instances and outlive any one of them until ResetStatics.
 */
#pragma once
#include "game/players/CharacterAnimationControl.h"

namespace game {

// The opponent's animation component: the player's states renumbered, with
// no reversed toss; the serve clips keep the speed in use. It reads the
// player's timing table and speeds.
class AIPlayerAnimationControl : public CharacterAnimationControl {
public:
    // The numbers carry meaning: the stroke states are computed from the player's by subtracting
    // one, and the source file counts strokes from state 8. Reordering them breaks both.
    enum AIPlayerAnimationState : int {
        AIPLAYER_ANIMATION_STATE_NULL = 0,
        // Both serve states, 1 and 2, play at PlayerAnimationControl::serveSpeed.
        AIPLAYER_ANIMATION_FROM_IDLE_TO_THROWTENNIS = 1,
        AIPLAYER_ANIMATION_FROM_THROWTENNIS_TO_BEGINHIT = 2,
        AIPLAYER_ANIMATION_TO_IDLE = 3,
        AIPLAYER_ANIMATION_FORM_IDLE_TO_SERVEIDLE = 4,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_RUN = 5,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_RUN_BACK = 6,
        AIPLAYER_ANIMATION_FORM_IDLE_TO_BOUNCE = 7,
        // From here to 31 each stroke has two neighbouring states, an even one for ready and the
        // next odd one for hit.
        AIPLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_READY = 8,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_HIT = 9,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_READY = 10,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_HIT = 11,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_READY = 12,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_HIT = 13,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_READY = 14,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_HIT = 15,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_READY = 16,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_HIT = 17,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_READY = 18,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_HIT = 19,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_HIGH_READY = 20,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_HIGH_HIT = 21,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_LOW_READY = 22,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_HIGH_PRESSURE_LOW_HIT = 23,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_HAND_VOLLEY_READY = 24,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_HAND_VOLLEY_HIT = 25,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_LEFT_HAND_VOLLEY_READY = 26,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_LEFT_HAND_VOLLEY_HIT = 27,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_LEFT_BACKSPIN_READY = 28,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_LEFT_BACKSPIN_HIT = 29,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_BACKSPIN_READY = 30,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_RIGHT_BACKSPIN_HIT = 31,
        // The stroke pairs end before this value; a new stroke pair would have to go above it and
        // shift the rest.
        AIPLAYER_ANIMATION_FROM_IDLE_TO_MOVE_LEFT = 32,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_MOVE_RIGHT = 33,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_WIN = 34,
        AIPLAYER_ANIMATION_FROM_IDLE_TO_WINSCORES = 35,
    };

    // When false, PlayAIAnimation shows idle whatever state it is given.
    static bool animationTrigger;
    // Written by the controller, not by PlayAIAnimation, so a direct call to the component leaves
    // it unchanged.
    static AIPlayerAnimationState currentAIState;
    // The opponent's mover: facing the net, the serve and smash jumps, the ball in the hand.
    static MoverLinks mover;

    // A stroke's ready and hit states for the opponent.
    static AIPlayerAnimationState ReadyStateOf(int stroke);
    static AIPlayerAnimationState HitStateOf(int stroke);

    // Takes a plain int; a number that matches no state leaves the present clip alone.
    void PlayAIAnimation(int state);
    void StopAllAIAnimation();

    void Awake() override;
    void OnDestroy() override;

    // Also empties the mover links, which have to be set again before jumps and turns work.
    static void ResetStatics();

protected:
    void FaceNet() override;
    eng::GameObject* HandBall() const override;
};

}  // namespace game
