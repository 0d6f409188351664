/*
 * Passes animation requests for the human player to one shared PlayerAnimationControl and records
 * the last requested state in its currentPlayerState. The play call looks the component up when
 * none is held; stopping and taking back go ahead only with one already held.
 */
#include "game/players/PlayerAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

namespace game {

PlayerAnimationControl* PlayerAnimationController::playerAnCtrl = nullptr;

void PlayerAnimationController::init(PlayerAnimationControl* control) { playerAnCtrl = control; }

void PlayerAnimationController::PlayPlayerAnimation(PlayerAnimationControl::PlayerAnimationState currentAnimation) {
    if (!playerAnCtrl)
        if (eng::GameObject* player = eng::FindWithTag("Player"))
            playerAnCtrl = player->GetComponent<PlayerAnimationControl>();
    // With no component found, the request is dropped and currentPlayerState keeps its old value.
    if (!playerAnCtrl) return;
    playerAnCtrl->PlayPlayerAnimation(currentAnimation);
    PlayerAnimationControl::currentPlayerState = currentAnimation;
}

void PlayerAnimationController::StopAllPlayerAnimation() {
    if (playerAnCtrl) playerAnCtrl->StopAllPlayerAnimation();
    // Cleared even when no component is held, so the state can't go on naming a stopped clip.
    PlayerAnimationControl::currentPlayerState = PlayerAnimationControl::PLAYER_ANIMATION_STATE_NULL;
}

void PlayerAnimationController::TakeBackWhileRunning(int runMode, float runTime, float readyIn) {
    if (playerAnCtrl) playerAnCtrl->TakeBackWhileRunning(runMode, runTime, readyIn, false);
}

void PlayerAnimationController::Forget(const PlayerAnimationControl* control) {
    // The comparison keeps an old component's teardown from dropping a newer one set by init.
    if (playerAnCtrl == control) playerAnCtrl = nullptr;
}

void PlayerAnimationController::ResetStatics() { playerAnCtrl = nullptr; }
static const bool kRegistered = eng::RegisterStaticReset(&PlayerAnimationController::ResetStatics);

}  // namespace game
