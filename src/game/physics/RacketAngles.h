#pragma once
#include <glm/glm.hpp>

namespace game {

// The racket angle (degrees) of every stroke and serve: a piecewise-linear curve
// over the contact height, shifted by bands of the ball's depth and of the aimed
// landing point. The serves also grade their timing into GameLogic::bestHitTime.
// (Members of TennisHitForce.)
struct RacketAngles {
    RacketAngles() = delete;

    static constexpr float serveBestAngle = 98.f;  // a flat serve met at the top of the toss
    static constexpr float lowestHitHifh = 1.8f;   // lowest contact of a full serve

    // Depth band 1 (at the net) to 5 (behind a baseline); the volley's own first two bands when `volley`.
    static int DepthBand(float z, bool volley = false);

    static float BlockSetAngle(const glm::vec3& tennisPosition);
    static float VolleySetAngle(const glm::vec3& tennisPosition, const glm::vec3& landPosition);
    static float TopspinSetAngle(const glm::vec3& tennisPosition, const glm::vec3& landPosition);
    static float BackspinSetAngle(const glm::vec3& tennisPosition, const glm::vec3& landPosition);
    static float ZhengPaiSetAngle(const glm::vec3& tennisPosition, const glm::vec3& landPosition,
                                  const glm::vec3& playerPosition, const glm::vec3& fingerDirection, bool isPlayer);
    static float HighPressureSetRacketAgle(const glm::vec3& tennisPosition, const glm::vec3& playerPosition,
                                           int hitMethod);
    static float ServeZhengpaiSetAngle(const glm::vec3& tennisPosition, const glm::vec3& tennisVelocity);
    static float ServeBackspinSetAngle(const glm::vec3& tennisPosition, const glm::vec3& tennisVelocity);
};

}  // namespace game
