#pragma once
#include <glm/glm.hpp>

namespace eng {
class Rigidbody;
}

namespace game {

// A stroke is one force over one physics step: the rebound of the ball off the
// tilted racket face with a loss of speed, plus the racket's push along the
// face's normal. Also the opponent's serve force and the landing of a launch
// with the current spin. (Members of TennisHitForce.)
struct RacketImpact {
    RacketImpact() = delete;

    // Face normal in the (y, z) plane for a racket angle in degrees: towards -z
    // for the player (side +1), towards +z for the opponent (side -1).
    static glm::vec2 FaceNormal(float racquetAngleWithPlane, float side);

    static glm::vec3 PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(
        const glm::vec3& tennisSpeed, float tennisMass, float hitTime, float racquetAngleWithPlane, float remainRadio);
    static glm::vec3 AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(
        const glm::vec3& tennisSpeed, float tennisMass, float hitTime, float racquetAngleWithPlane, float remainRadio);
    static glm::vec3 GetTheSupportForceFromPlayerHitForce(const glm::vec3& hitForce, float racquetAngleWithPlane,
                                                          float remainRadio);
    static glm::vec3 GetTheSupportForceFromAIPlayerHitForce(const glm::vec3& hitForce, float racquetAngleWithPlane,
                                                            float remainRadio);
    static glm::vec3 GetForceByMassAndVelocity(const glm::vec3& velocity, float mass, float time);

    // Vertical launch speed of an opponent's serve kind, before the difficulty add.
    static float ServeUpSpeed(int speedDegree);
    static glm::vec3 getTheSpeed(const glm::vec3& srcPosition, const glm::vec3& desPosition, int speedDegree,
                                 float mass = 1.f);
    // The force that, acting for `time`, sends the ball to land at `destination`.
    static glm::vec3 getForceToArriveDes(const eng::Rigidbody& ball, const glm::vec3& destination, int speedDegree,
                                         float time);

    static glm::vec3 GetLandPositionWithVelocity(const glm::vec3& velocity, const glm::vec3& currentPosition,
                                                 bool getLandPosition);
    static glm::vec3 GetLandPositionOrLandVelocityWithForce(const glm::vec3& Force, float mass, float time,
                                                            const glm::vec3& currentPosition, bool getLandPosition);
    static float GetTheAngleWithVector2Negative(const glm::vec2& from, const glm::vec2& to);

private:
    static glm::vec3 Rebound(const glm::vec3& v, float m, float dt, float angle, float r, float side);
    static glm::vec3 Push(const glm::vec3& hitForce, float angle, float r, float side);
};

}  // namespace game
