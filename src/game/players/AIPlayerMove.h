/*
 * Declares the opponent's movement component and the state behind it. Other code asks for a run, a
 * stop or a hit pattern through static functions, while the engine drives the instance through the
 * lifecycle overrides. The motion state lives in static members, so it describes one opponent at a
 * time and is put back by ResetStatics, not by creating a new component.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/players/BodyMotion.h"
#include "game/players/RunPlanner.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The computer opponent's body, the twin of PlayerMove on the other half:
// it faces +z, its depth tests are the player's mirrored, and its speeds come
// from the decision model.
class AIPlayerMove : public eng::Component {
public:
    // From TOWARDS_FORWARD on, the numbers are counted up, so the order here must match
    // RunPlanner's, whose states are compared with these without conversion.
    enum AIPlayerMoveState : int {
        AIPLAYER_NOT_MOVE = RunPlanner::NOT_MOVE,
        AIPLAYER_REACH_TENNIS = RunPlanner::REACH_TENNIS,
        AIPLAYER_BEFORE_MOVE = RunPlanner::BEFORE_MOVE,
        AIPLAYER_GAME_OVER = RunPlanner::GAME_OVER,
        AIPLAYER_TOWARDS_FORWARD = RunPlanner::TOWARDS_FORWARD,
        AIPLAYER_TOWARDS_BACKWARD,
        AIPLAYER_TOWARDS_LEFT,
        AIPLAYER_TOWARDS_RIGHT,
        AIPLAYER_TOWARDS_LEFT_FORWARD,
        AIPLAYER_TOWARDS_LEFT_BACKWARD,
        AIPLAYER_TOWARDS_RIGHT_BACKWARD,
        AIPLAYER_TOWARDS_RIGHT_FORWARD,
        AIPLAYER_TOWARDS_LETF_OR_RIGHT_OR_BACKWORD,
    };
    // Only the first value is tied to RunPlanner; the rest count up. Modes chosen by the planner
    // are stored as they come, so the order must match. Null and reset must stay lowest, because
    // the stroke routines skip anything up to reset.
    enum AIPlayerRunMode : int {
        AIPLAYER_MODE_NULL = RunPlanner::MODE_NULL,
        AIPLAYER_MODE_RESET,
        AIPLAYER_MODE_RIGHT_HAND_BLOCK,
        AIPLAYER_MODE_LEFT_HAND_BLOCK,
        AIPLAYER_MODE_HIGH_PRESSURE_HIGH,
        AIPLAYER_MODE_HIGH_PRESSURE_LOW,
        AIPLAYER_MODE_LEFT_HAND_AFTER_LAND,
        AIPLAYER_MODE_RIGHT_HAND_AFTER_LAND,
        AIPLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND,
        AIPLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND,
        AIPLAYER_MODE_LEFT_HAND_VOLLEY,
        AIPLAYER_MODE_RIGHT_HAND_VOLLEY,
        AIPLAYER_MODE_LEFT_HAND_BACKSPIN,
        AIPLAYER_MODE_RIGHT_HAND_BACKSPIN,
    };
    using RPsituate = RunPlanner::Situate;

    // The in-hand ball of the male opponent model.
    static constexpr const char* kHandBallPath =
        "AI_man_prefab(Clone)/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
        "Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand/TennisStartPosition/Tennis";

    static eng::GameObject* objectTennis_AI;
    static int AIplayerHitMethod;  // TennisScript::TennisFlyPattern of the coming stroke
    static float highPressureAddSpeed, velloyAddspeed, runToNetSpeed;
    static glm::vec3 realVelocity;
    static float runtime, allRuntime;
    // Time until the ball reaches the destination's depth, as last estimated; it is not counted
    // down.
    static float waitTimeConst;
    // Where the body runs to, with z capped near the net and y set to 0.
    static glm::vec3 AIPlayerRunToDestination;
    // The contact point as passed in, which can differ from the place the body runs to.
    static glm::vec3 TennisReachPosition;
    static int AIplayerCurrentMoveState, saveAIplayerCurrentMoveState;
    static int AIplayerCurrentRunMode;
    static float aroundAngle;
    static float serveAngle;
    static glm::vec3 jumpVelocity, loadVelocity;
    static float reachRunTime, jumpTime, loadTime;
    static glm::vec3 jumpStart;
    // Working copy for the stroke choice; Awake and ResetStatics restore it from kSituate.
    static RPsituate AIplayerSituate;
    static float closetPosition;
    static eng::Transform* staticTransform;
    static AIPlayerMove* instance;

    // Read once, in Start, so a later change does not reach GameLogic.
    eng::Transform* hand = nullptr;  // set in the scene

    static constexpr RPsituate kSituate{{-0.2f, 3.3f, 0.f},  {0.2f, 2.6f, 0.f}, {-1.2f, 1.5f, 0.f},  {-1.1f, 1.3f, 0.f},
                                        {1.1f, 1.6f, 0.f},   {1.1f, 1.3f, 0.f}, {-1.15f, 1.3f, 0.f}, {1.1f, 1.3f, 0.f}};

    static void NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition, const glm::vec3& desPosition,
                                                const glm::vec3& tennisVelocity);
    static void RunToResetPosition(const glm::vec3& playerBestHitPosition, const glm::vec3& srcPosition);
    // The destination is taken by value because the function caps its z on its own copy.
    static void setRunToDestination(const glm::vec3& srcPostion, glm::vec3 desPosition);
    static void stopMove();
    static void LetPlayerReachTennisWhenServe();
    static void LetAIPlayerReachTennisWhenHitHighPressure();
    static void ResetPlayerAngle();
    static void SetPlayerAroundAngle();
    static void setWaitTimeAndStart();
    static void SetHitMethod(int pattern);  // AIplayerHitMethod, also for the shot maths

    // These routines belong to the component, so StopAllRoutines drops whatever part of a stroke
    // is still waiting.
    eng::Routine PlayReadyToHitAnimation();
    eng::Routine PlayHitAnimation();
    eng::Routine LetAIHitTennis(float waittime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    static BodyMotion Motion();
    static glm::vec3 BodyPosition();
    static void ConvertToSlice();
    static void Publish();
    static void PlayRunAnimation(int state, float allRuntime);
};

}  // namespace game
