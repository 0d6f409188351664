#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Material;
class Transform;
}  // namespace eng

namespace game {

class UI_Tranning_Creator;

// The rally component: reads the first touch every frame and switches on the
// rally state, starting the serve and stroke routines of both sides.
class GameLogic : public eng::Component {
public:
    enum fingerState : int { FINGER_STATE_NULL = 0, FINGER_STATE_START, FINGER_STATE_MOVE, FINGER_STATE_ENDED };

    // The last swipe.
    struct fingerPara {
        glm::vec3 direction{0.f};  // pixels, y made non-negative
        float actualLength = 0.f;  // inches
        float touchTime = 0.f;     // seconds of movement
        bool fingerTouchUp = false;
        float speed = 0.f;  // inches per second

        void SetFingerPara(const glm::vec3& start, const glm::vec3& end, float time);
    };

    static float serveActiveTime;
    static float hitTennisActiveTime;
    static eng::GameObject* player;
    static float hitLength;
    static float hitLengthNotServe;
    static float hitLengthForServe;
    static int currentFingerState;
    static glm::vec3 touchStartPosition;
    static glm::vec3 touchMovedPosition;
    static bool touchBegin;
    static bool touchEnd;
    static float fingerTouchTime;
    static fingerPara finger_para;
    static bool canPlayerHitTennis;
    static bool canAIHitTennis;
    static float bestHitTime;
    static eng::Transform* playerHandTransform;
    static eng::Transform* AIplayerHandTransform;
    static eng::GameObject* AIplayer;
    static float AI_hitLength;
    static float AI_largestZSpeed;
    static bool inputEnable;
    // The current touch began on an on-screen button (pause, menus): it is not a stroke.
    static bool touchOnWidget;

    // Declared with the rally's state; no stroke or animation reads them.
    static bool playHitAnimationTrigger, hitAnimationIsReady, AI_hitAnimationIsReady;

    // The rally component of the running match scene, if any.
    static GameLogic* instance;

    // The ball is now flying to the player: a touch still held is re-based to
    // where the finger is, so only its movement from here shapes the stroke;
    // a touch already over keeps its flags (a tap during the opponent's toss
    // arms the return) but not its path.
    static void RebaseTouchForIncomingBall();
    // Stops every routine of the rally component (the serve and stroke sequences).
    static void StopRallyRoutines();

    // The ball trail's looks behind an ordinary and a fast shot, set in the scene.
    std::shared_ptr<eng::Material> lowSpeedMaterial;
    std::shared_ptr<eng::Material> highSpeedMaterial;
    glm::vec3 Player_serveUpVelocity{0.f, 5.f, 0.f};
    glm::vec3 AI_serveUpVelocity{0.5f, 5.5f, 0.f};
    // Set with the scene; the rally reaches the training course through
    // MatchHooks, and the serve turn is each mover's serveAngle.
    UI_Tranning_Creator* uiTrainning = nullptr;
    float serveAngle = 0.f;

    static constexpr float kPlayerTossDelay = 0.54f;
    static constexpr float kAITossDelay = 0.7f;
    static constexpr float kAIStrikeDelay = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    void ReadTouch();
    void DispatchRally();
    void LatenessTest();
};

}  // namespace game
