#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace game {

// The match camera behind the player's end: the intro clip at the start
// (CameraIntroClip, on the same object), a jump to the high pose when asked, then it follows the player's distance from
// the net along two fitted parabolas (height and field of view), and swings
// back to the high pose while the ball is behind the player. Its x and its
// rotation stay fixed while it follows.
class MainCamera : public eng::Component {
public:
    enum mainCameraState : int {
        CAMERA_STATE_NO_MOVE = 0,
        CAMERA_STATE_INIT_POSITION,
        CAMERA_STATE_START_ACITION,
        CAMERA_STATE_START_FOLLOW_PLAYER
    };

    static int main_carema_state;
    static eng::Transform* follow;  // the human player
    static inline const glm::vec3 ZlargestPosition{0.5462f, 11.41873f, 48.9618f};
    static inline const glm::vec3 ZlowestPosition{0.5462f, 7.032913f, 30.2014f};

    const glm::vec3 playerStartPosition{0.5462f, 0.7487143f, 18.27634f};
    const glm::vec3 playerStartRotation{352.0955f, 180.f, 0.009185791f};
    const float playerStartFieldOfView = 30.f;
    const glm::vec3 playHighPosition{0.5462f, 10.29672f, 44.86079f};
    const glm::vec3 playHighRotation{20.19289f, 180.f, 0.009185791f};
    const float playHighFieldOfView = 23.f;
    const float playLowFieldOfView = 30.f;
    const float playZLargestFieldOfView = 23.f;
    const float playZLowestFieldOfView = 30.f;
    const float positionSmooth_ZLargest = 3.f;
    const float positionSmooth_all = 4.f;
    const float positionSmooth_runBack = 2.f;

    eng::Transform* tennisTrans = nullptr;  // the ball; found by its tag when not bound

    void Start() override;
    void LateUpdate() override;

    static void ResetStatics();

private:
    void Follow(float dt);

    // The two height parabolas y = B + K z^2 (behind and in front of the
    // baseline mark), the field-of-view parabola, and how far along the
    // court each z of the player puts the camera; fitted on the first frame.
    float Zradio_ZLargest = 0.f, Kradio_ZLargest = 0.f, Bradio_ZLargest = 0.f;
    float Zradio_large = 0.f, Kradio_ZLarge = 0.f, Bradio_ZLarge = 0.f;
    float Kradio_allFieldOfView = 0.f, Bradio_allFieldOfView = 0.f;
    glm::vec3 currentTargetPosition{0.f};  // only its x is used: the camera never moves sideways
    float tempZdistance = 0.f;
    eng::Camera* camera_ = nullptr;
    float playerLargestPosition = 0.f, playerRunToBottomPosition = 0.f, playerCloestNet = 0.f;
};

}  // namespace game
