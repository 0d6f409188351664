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

// The human player's body: runs by itself to the contact point it is handed,
// turns, jumps for the serve and the smash, times its ready and hit clips so
// the racket meets the ball, opens the hit window, and runs back to a recovery
// position afterwards. All state is static so the rally logic and the
// planners read it directly.
class PlayerMove : public eng::Component {
public:
    enum PlayerMoveState : int {
        PLAYER_NOT_MOVE = RunPlanner::NOT_MOVE,
        PLAYER_REACH_TENNIS = RunPlanner::REACH_TENNIS,
        PLAYER_BEFORE_MOVE = RunPlanner::BEFORE_MOVE,
        PLAYER_GAME_OVER = RunPlanner::GAME_OVER,
        PLAYER_TOWARDS_FORWARD = RunPlanner::TOWARDS_FORWARD,
        PLAYER_TOWARDS_BACKWARD,
        PLAYER_TOWARDS_LEFT,
        PLAYER_TOWARDS_RIGHT,
        PLAYER_TOWARDS_LEFT_FORWARD,
        PLAYER_TOWARDS_LEFT_BACKWARD,
        PLAYER_TOWARDS_RIGHT_BACKWARD,
        PLAYER_TOWARDS_RIGHT_FORWARD,
        PLAYER_TOWARDS_LETF_OR_RIGHT_OR_BACKWORD,
    };
    enum PlayerRunMode : int {
        PLAYER_MODE_NULL = RunPlanner::MODE_NULL,
        PLAYER_MODE_RESET,
        PLAYER_MODE_RIGHT_HAND_BLOCK,
        PLAYER_MODE_LEFT_HAND_BLOCK,
        PLAYER_MODE_HIGH_PRESSURE_HIGH,
        PLAYER_MODE_HIGH_PRESSURE_LOW,
        PLAYER_MODE_LEFT_HAND_AFTER_LAND,
        PLAYER_MODE_RIGHT_HAND_AFTER_LAND,
        PLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND,
        PLAYER_MODE_DOUBLE_RIGHT_HAND_AFTER_LAND,
        PLAYER_MODE_LEFT_HAND_VOLLEY,
        PLAYER_MODE_RIGHT_HAND_VOLLEY,
        PLAYER_MODE_LEFT_HAND_BACKSPIN,
        PLAYER_MODE_RIGHT_HAND_BACKSPIN,
    };
    using RPsituate = RunPlanner::Situate;

    static eng::GameObject* objectTennis_player;
    static float srcRunSpeed, runSpeed;
    static float highPressureAddspeed, velloyAddspeed, runToNetAddspeed;
    static float runLeftOrRightSpeed, runBackSpeed;
    static glm::vec3 realVelocity;
    static float runtime, allRuntime;
    static float waitTimeConst;
    static float useDoubleLeftHandsTime, useDoubleRightHandsTime;
    static glm::vec3 PlayerRunToDestination;
    static glm::vec3 TennisReachPosition;
    static int playerCurrentMoveState, savePlayerCurrentMoveState;
    static int playerCurrentRunMode;
    static float aroundAngle;
    static constexpr float resetAngle = 180.f;
    static float serveAngle;
    static glm::vec3 jumpVelocity, loadVelocity;
    static float reachRunTime, jumpTime, loadTime;
    static glm::vec3 jumpStart;  // where the running jump took off
    static RPsituate playerSituate;
    static float closetPosition;
    static eng::Transform* staticTransform;
    static PlayerMove* instance;

    static constexpr RPsituate kSituate{{0.2f, 3.3f, 0.f}, {-0.2f, 2.6f, 0.f}, {1.f, 1.5f, 0.f},     {1.2f, 1.3f, 0.f},
                                        {-1.f, 1.6f, 0.f}, {-0.8f, 1.3f, 0.f}, {1.f, 1.3f, 0.f}, {-1.05f, 1.3f, 0.f}};

    // The stroke choice: runs to `desPosition` less the chosen stroke's contact offset.
    static void NewRunToTheBestPlaceToHitTennis(const glm::vec3& startPosition, const glm::vec3& desPosition,
                                                const glm::vec3& tennisVelocity);
    // Runs back to a recovery position from `srcPosition`, by the opponent's coming contact point.
    static void RunToResetPosition(const glm::vec3& AIBestHitPosition, const glm::vec3& srcPosition);
    static void setRunToDestination(const glm::vec3& srcPostion, glm::vec3 desPosition);
    static void stopMove();
    static void LetPlayerReachTennisWhenServe();
    static void LetPlayerReachTennisWhenHitHighPressure();
    static void ResetPlayerAngle();
    static void SetPlayerAroundAngle();
    static void setWaitTimeAndStart();
    // The once-per-match running speed: base + screen-class add + equipment bonus.
    static void ApplyRunSpeed(float screenAdd, float equipmentAdd);

    eng::Routine PlayReadyToHitAnimation();
    eng::Routine PlayHitAnimation();
    eng::Routine LetPlayerHitTennis(float waittime);

    void Awake() override;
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
