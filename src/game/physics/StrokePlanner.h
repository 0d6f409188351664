#pragma once
#include <glm/glm.hpp>

namespace game {

// Plans the racket of a stroke or serve: the aimed landing point from the swipe
// (or the serve target), the racket angle from the tables, corrected for the
// net and the situation, and the racket velocity that sends the ball from the
// contact to the aimed point. The opponent's twin adds its error model for fast
// balls. (Members of TennisHitForce.)
struct StrokePlanner {
    StrokePlanner() = delete;

    static constexpr float subAngleNetSrc = 0.2f;
    static float subAngleNet;
    static float playerRacketAngle;
    static glm::vec3 playerRacketHitVelocity;
    static float AIPlayerRacketAngle;
    static glm::vec3 AIPlayerRacketHitVelocity;
    static glm::vec3 longestPosition;  // the aimed point of the stroke in flight, either side's

    static void GetPlayerRacketVelocityAndAngle(const glm::vec3& playerPosition, const glm::vec3& tennisPosition,
                                                const glm::vec3& tennisVelocity, float tennisMass, int hitMethod,
                                                float racketMass, float deltaTime, const glm::vec3& destination);
    static void GetAIPlayerRacketVelocityAndAngle(const glm::vec3& landPosition, const glm::vec3& tennisPosition,
                                                  const glm::vec3& tennisVelocity, float tennisMass, int hitMethod,
                                                  float AIRacketMass, float time);

    // The racket-velocity family: the racket velocity that lands the ball at
    // `longestPosition` with the current racket angle.
    static void PlayerZhengPaiSetRacketVelocity(const glm::vec3& tennisPosition, const glm::vec3& tennisVelocity,
                                                float tennisMass, float racketMass, float deltaTime,
                                                const glm::vec3& longestPosition);
    static void PlayerTopspinSetRacketVelocity(const glm::vec3& tennisPosition, const glm::vec3& tennisVelocity,
                                               float tennisMass, float racketMass, float deltaTime,
                                               const glm::vec3& longestPosition);
    static void PlayerBackspinSetRacketVelocity(const glm::vec3& tennisPosition, const glm::vec3& tennisVelocity,
                                                float tennisMass, float racketMass, float deltaTime,
                                                const glm::vec3& longestPosition);
    static void PlayerServeZhengPaiSetRacketVelocity(const glm::vec3& playerPosition, const glm::vec3& tennisPosition,
                                                     const glm::vec3& tennisVelocity, float tennisMass,
                                                     float racketMass, float deltaTime,
                                                     const glm::vec3& longestPosition);
    static void PlayerServeBackspinSetRacketVelocity(const glm::vec3& playerPosition, const glm::vec3& tennisPosition,
                                                     const glm::vec3& tennisVelocity, float tennisMass,
                                                     float racketMass, float deltaTime,
                                                     const glm::vec3& longestPosition);
    static void AIPlayerZHENGPAISetRacketVelocity(const glm::vec3& tennisPosition, const glm::vec3& tennisVelocity,
                                                  float tennisMass, float racketMass, float deltaTime,
                                                  const glm::vec3& longestPosition);
    static void AIPlayerBackspinSetRacketVelocity(const glm::vec3& tennisPosition, const glm::vec3& tennisVelocity,
                                                  float tennisMass, float racketMass, float deltaTime,
                                                  const glm::vec3& longestPosition);

    // The racket velocity for angle `angle` (side +1 player, -1 opponent) landing the ball at `target`;
    // zero when no positive flight time exists.
    static glm::vec3 RacketVelocity(const glm::vec3& P, const glm::vec3& V, float m, float M, float dt,
                                    const glm::vec3& target, float angle, float side, bool backspin);

    // The speed limits of a launch: faster than `maxAlongCourt` along the court
    // becomes a flat flight at exactly that speed landing at `target`; more than
    // 8 m/s upward becomes a lob at 8 m/s landing there. Else `launch` itself.
    static glm::vec3 LimitLaunchVelocity(const glm::vec3& launch, const glm::vec3& ballPosition,
                                         const glm::vec3& target, float maxAlongCourt);

    // Lowers a rally angle for a shot that crosses the net away from its centre.
    static float NetCorrection(float angle, const glm::vec3& P, const glm::vec3& target);

    static void ResetStatics();
};

}  // namespace game
