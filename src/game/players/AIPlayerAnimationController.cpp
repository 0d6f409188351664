/*
 * Passes animation requests to the one opponent component it remembers, and keeps the shared
 * record of the state last asked for. The component is found by tag at the first play request, or
 * set through init, and Forget drops it when it is destroyed.
 */
#include "game/players/AIPlayerAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

namespace game {

AIPlayerAnimationControl* AIPlayerAnimationController::AIAnCtrl = nullptr;

void AIPlayerAnimationController::init(AIPlayerAnimationControl* control) { AIAnCtrl = control; }

void AIPlayerAnimationController::PlayAIAnimation(AIPlayerAnimationControl::AIPlayerAnimationState currentAnimation) {
    if (!AIAnCtrl)
        if (eng::GameObject* opponent = eng::FindWithTag("AIPlayer"))
            AIAnCtrl = opponent->GetComponent<AIPlayerAnimationControl>();
    // With no component the state is not recorded either, so currentAIState does not name a clip
    // nobody was asked to play.
    if (!AIAnCtrl) return;
    AIAnCtrl->PlayAIAnimation(currentAnimation);
    AIPlayerAnimationControl::currentAIState = currentAnimation;
}

void AIPlayerAnimationController::StopAllAIAnimation() {
    if (AIAnCtrl) AIAnCtrl->StopAllAIAnimation();
    // Cleared even when there is no component to stop.
    AIPlayerAnimationControl::currentAIState = AIPlayerAnimationControl::AIPLAYER_ANIMATION_STATE_NULL;
}

void AIPlayerAnimationController::TakeBackWhileRunning(int runMode, float runTime, float readyIn) {
    if (AIAnCtrl) AIAnCtrl->TakeBackWhileRunning(runMode, runTime, readyIn, true);
}

void AIPlayerAnimationController::Forget(const AIPlayerAnimationControl* control) {
    if (AIAnCtrl == control) AIAnCtrl = nullptr;
}

void AIPlayerAnimationController::ResetStatics() { AIAnCtrl = nullptr; }
static const bool kRegistered = eng::RegisterStaticReset(&AIPlayerAnimationController::ResetStatics);

}  // namespace game
