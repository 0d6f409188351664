#pragma once
#include <glm/glm.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace game {

// Closed-form flight maths: parabolas of constant gravity corrected for the
// spin of the current fly pattern, the bounce, net clearances, the stroke
// timing ratio and the player's serve aim. Every result is finite: geometry
// with no answer yields the zero vector.
struct PhysicsCalculate {
    PhysicsCalculate() = delete;

    // The ball body falls under the physics world's gravity; every closed-form
    // flight and planner uses the same value.
    static constexpr float g = -eng::PhysicsWorld::kDefaultGravity;
    static constexpr float gravityAcceleration = -g;
    static float tennisMaterialBounce;
    static float groundMaterialBounce;
    static constexpr float bestHitTimeSeperate = 0.1f;

    struct ParabolaEquationPara {
        float a = 0.f, b = 0.f, c = 0.f;
    };

    // 9.8 less the spin force per unit mass of `pattern`; topspin only when `withTopspin`.
    static float SpinGravity(int pattern, bool withTopspin);
    // The time for a height `y` with upward speed `vy` to reach the floor under `gravity` (never NaN).
    static float FallTime(float vy, float y, float gravity);

    static glm::vec3 PredictTennisLandPosition(const glm::vec3& tennisPosition, const glm::vec3& tennisSpeedVector);
    static glm::vec3 GetThePositionWithTimeAndVelocity(const glm::vec3& speed, const glm::vec3& currentPosition,
                                                       float time);
    static glm::vec3 GetTennisAndGroundBounceVelocity(const glm::vec3& tennisVelocity);
    static glm::vec3 turnVector3WithTheAngle(const glm::vec3& vec, float angle, int whichPlane);
    static ParabolaEquationPara CalculateParabolaEquation(const glm::vec3& point1, const glm::vec3& point2,
                                                          const glm::vec3& point3);
    static glm::vec3 GetPlayerVelocityPassNetPositionAndReachDestination(const glm::vec3& point1,
                                                                         const glm::vec3& point2,
                                                                         const glm::vec3& point3);
    static glm::vec3 GetAIPlayerVelocityPassNetPositionAndReachDestination(const glm::vec3& point1,
                                                                           const glm::vec3& point2,
                                                                           const glm::vec3& point3);
    static float GetPassNetLowestHigh(float pass_net_x_position, int currentHitMethod);
    static glm::vec3 UseBestHitTimeToDecidePassNetHigh(float bestHitTime, const glm::vec3& tennisPosition,
                                                       const glm::vec3& landPosition, const glm::vec3& tennisVelocity);
    static glm::vec3 AIplayerDecideThePastNetHigh(const glm::vec3& tennisPosition, const glm::vec3& landPosition,
                                                  const glm::vec3& tennisVelocity);
    // The stroke timing ratio for a ball at depth `ballZ` and a run destination at depth `destinationZ`.
    static float BestHitTimeRadio(float ballZ, float destinationZ);
    static void SetPlayerBestHitTimeRadio();
    static float GetKMperHour(float mps) { return mps * 3.6f; }

    // The player's serve target from the swipe, within two angle limits.
    static glm::vec3 PlayerGetServePosition(float leftMaxAngle, float rightMaxAngle, const glm::vec3& fingerDirection,
                                            const glm::vec3& tennisPosition, const glm::vec3& destination);

    static void ResetStatics();

private:
    static glm::vec3 VelocityThroughNet(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, bool towardsAI);
};

// atan(a / b) in degrees, also where b is 0 (then ±90, or 0 when a is 0 too).
float AtanRatioDegrees(float a, float b);

}  // namespace game
