/*
 * Drives the match camera from one shared state. Start sets the intro pose and fits the curves;
 * LateUpdate then obeys main_carema_state, which other code can set because it is public and
 * static. INIT_POSITION lasts a single frame and hands over to following, where Follow eases
 * towards a target computed from the player's z. The remaining states leave the camera alone.
 */
#include "game/presentation/MainCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/match/GameLogic.h"
#include "game/presentation/CameraIntroClip.h"
#include "game/physics/TennisSpace.h"

namespace game {

int MainCamera::main_carema_state = MainCamera::CAMERA_STATE_START_ACITION;
eng::Transform* MainCamera::follow = nullptr;

void MainCamera::Start() {
    main_carema_state = CAMERA_STATE_START_ACITION;
    camera_ = gameObject().GetComponent<eng::Camera>();
    transform().SetPosition(playerStartPosition);
    transform().SetRotation(eng::Transform::Euler(playerStartRotation));
    if (camera_) camera_->fieldOfView = playerStartFieldOfView;
    if (!tennisTrans)
        if (eng::GameObject* ball = eng::FindWithTag("Tennis")) tennisTrans = &ball->transform;

    playerLargestPosition = TennisSpace::ZlargePosition;
    playerRunToBottomPosition = TennisSpace::PlayerBottomPosition_z;
    playerCloestNet = TennisSpace::closetHitZPosition_player;
    // Taken after the start pose is set, since Follow keeps this x.
    currentTargetPosition = transform().position();

    const glm::vec3 H = playHighPosition, L = ZlargestPosition, S = ZlowestPosition;
    // Each curve is fitted through two poses, and both height curves pass through H, so the target
    // does not jump where the player crosses playerRunToBottomPosition. For the field of view, K
    // is -7 / 1100.37 = -0.00636 and B is about 35.8, which gives 23 at H and 30 at S.
    Zradio_ZLargest = (L.z - H.z) / (playerLargestPosition - playerRunToBottomPosition);
    Kradio_ZLargest = (L.y - H.y) / (L.z * L.z - H.z * H.z);
    Bradio_ZLargest = H.y - Kradio_ZLargest * H.z * H.z;
    Zradio_large = (H.z - S.z) / (playerRunToBottomPosition - playerCloestNet);
    Kradio_ZLarge = (H.y - S.y) / (H.z * H.z - S.z * S.z);
    Bradio_ZLarge = H.y - Kradio_ZLarge * H.z * H.z;
    Kradio_allFieldOfView = (playHighFieldOfView - playLowFieldOfView) / (H.z * H.z - S.z * S.z);
    Bradio_allFieldOfView = playHighFieldOfView - Kradio_allFieldOfView * H.z * H.z;
}

void MainCamera::LateUpdate() {
    switch (main_carema_state) {
        case CAMERA_STATE_INIT_POSITION:
            // The clip sits on this same object, so it is switched off before the pose is set.
            if (auto* intro = gameObject().GetComponent<CameraIntroClip>()) intro->SetEnabled(false);
            transform().SetPosition(playHighPosition);
            transform().SetRotation(eng::Transform::Euler(playHighRotation));
            if (camera_) camera_->fieldOfView = playHighFieldOfView;
            main_carema_state = CAMERA_STATE_START_FOLLOW_PLAYER;
            break;
        case CAMERA_STATE_START_FOLLOW_PLAYER:
            if (follow) Follow(eng::Time::deltaTime());
            break;
        default: break;
    }
}

void MainCamera::Follow(float dt) {
    const float p = follow->position().z;
    const glm::vec3 here = transform().position();
    // The ball counts as behind once it is hitLength + 1 further along z than the player.
    if (tennisTrans && tennisTrans->position().z - p >= GameLogic::hitLength + 1.f) {
        // A frame of 0.02 s covers 4% of the remaining way; the clamp stops a long frame from
        // overshooting.
        const glm::vec3 moved = glm::mix(here, playHighPosition, std::clamp(dt * positionSmooth_runBack, 0.f, 1.f));
        transform().SetPosition(moved);
        if (camera_)
            camera_->fieldOfView = std::clamp(Bradio_allFieldOfView + Kradio_allFieldOfView * moved.z * moved.z,
                                              playZLargestFieldOfView, playZLowestFieldOfView);
        return;
    }
    glm::vec3 target = currentTargetPosition;
    float factor = 0.f;
    // Past the mark only the position changes; the field of view stays as last set.
    if (p >= playerRunToBottomPosition) {
        tempZdistance = p - playerRunToBottomPosition;
        target.z = tempZdistance * Zradio_ZLargest + playHighPosition.z;
        target.y = Bradio_ZLargest + Kradio_ZLargest * target.z * target.z;
        factor = positionSmooth_ZLargest;
    } else {
        tempZdistance = p - playerCloestNet;
        // At playerCloestNet the distance is 0 and target.z is 30.2014; at the bottom mark it
        // reaches 44.86079.
        target.z = tempZdistance * Zradio_large + ZlowestPosition.z;
        target.y = Bradio_ZLarge + Kradio_ZLarge * target.z * target.z;
        if (camera_) camera_->fieldOfView = Bradio_allFieldOfView + Kradio_allFieldOfView * target.z * target.z;
        factor = positionSmooth_all;
    }
    transform().SetPosition(glm::mix(here, target, std::clamp(dt * factor, 0.f, 1.f)));
}

void MainCamera::ResetStatics() {
    main_carema_state = CAMERA_STATE_START_ACITION;
    follow = nullptr;
}

static const bool kRegistered = eng::RegisterStaticReset(&MainCamera::ResetStatics);

}  // namespace game
