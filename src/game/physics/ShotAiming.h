#pragma once
#include <glm/glm.hpp>

namespace game {

// Turns the player's swipe into the kind of shot, a direction across the
// opponent's court and a depth: the aimed landing point. The outermost angle
// bands send a small share of shots wide, held in check by counters that run
// for the whole process. (Members of TennisHitForce.)
struct ShotAiming {
    ShotAiming() = delete;

    static float p_theoratical_out, p_theoratical_out_middle, p_theoratical_out_edge;
    static int outCount, hitCount, outCount_middle, hitCount_middle, outCount_edge, hitCount_edge;
    static constexpr float fingerTouchLongLength = 1.f;

    static int GetTennisFlyPattern();

    // The swipe length, in inches, that sends a groundstroke or serve of the
    // fly pattern to its plain depth (a longer one goes deeper): the base
    // length, or with this screen class's own add. 0 for other patterns.
    static float FingerLengthBase(int flyPattern);
    static float FingerLengthReference(int flyPattern);

    static glm::vec3 GetZHENGPAIserveLandPositinFromFingerDirection(const glm::vec3& destination,
                                                                    const glm::vec3& tennisPosition,
                                                                    float fingerTouchLength);
    static glm::vec3 GetBackspinServeLandPositinFromFingerDirection(const glm::vec3& destination,
                                                                    const glm::vec3& tennisPosition,
                                                                    float fingerTouchLength);

    static float GetTheAngleByFingerDirection(const glm::vec3& fingerDirection, const glm::vec3& tennisPosition,
                                              const glm::vec3& leftMaxPosition, const glm::vec3& middlePosition,
                                              const glm::vec3& rightMaxPositions, float leftMaxFingerDirection,
                                              float rightMaxFingerDirection);
    static float GetTheAngleWithNegative(const glm::vec3& from1, const glm::vec3& to);

    static glm::vec3 NewGetTheInsideTennisCourtDestination(float angleFinger, const glm::vec3& tennisPosition,
                                                           const glm::vec3& leftPosition,
                                                           const glm::vec3& middlePosition,
                                                           const glm::vec3& rightPosition);
    static glm::vec3 NewGetTheInsideTennisCourtDestinationForBlock(float angleFinger, const glm::vec3& tennisPosition,
                                                                   const glm::vec3& leftPosition,
                                                                   const glm::vec3& middlePosition,
                                                                   const glm::vec3& rightPosition);
    static glm::vec3 New2GetTheInsideTennisCourtDestination(const glm::vec3& fingerDirection,
                                                            const glm::vec3& tennisPosition,
                                                            float leftMaxFingerDirection = 0.f,
                                                            float rightMaxFingerDirection = 0.f);
    static glm::vec3 NewGetTheInsideTennisCourtDestinationForBackspin(const glm::vec3& fingerDirection,
                                                                      const glm::vec3& tennisPosition,
                                                                      float leftMaxFingerDirection = 0.f,
                                                                      float rightMaxFingerDirection = 0.f);

    static glm::vec3 GetZHENGPAILandPositinFromFingerDirection(const glm::vec3& longestPosition,
                                                               const glm::vec3& tennisPosition,
                                                               float fingerTouchLength);
    static glm::vec3 GetTopspinLandPositinFromFingerDirection(const glm::vec3& longestPosition,
                                                              const glm::vec3& tennisPosition,
                                                              float fingerTouchLength);
    static glm::vec3 GetBackspinLandPositinFromFingerDirection(const glm::vec3& longestPosition,
                                                               const glm::vec3& tennisPosition,
                                                               float fingerTouchLength);

    // One draw of a band's planned miss (chance p, counters out and hit).
    static bool DrawMiss(float p, int& out, int& hit);

    struct CircleAim {
        float rho2;               // squared radius of the aiming circle about the service line's centre
        float xLo, xHi, zFallback;
        bool clamp;               // keep a fallback target off the side lines
        float clampLeftAt, clampLeftTo, clampRightAt, clampRightTo;
    };
    // Where the aim line at `theta` degrees (from -z, negative to +x) from the ball meets the circle.
    static glm::vec3 CircleTarget(float theta, const glm::vec3& tennisPosition, const CircleAim& aim);

    static void ResetStatics();

private:
    struct BandTable;
    static glm::vec3 BandTarget(const glm::vec3& f, const glm::vec3& t, const BandTable& table);
    static glm::vec3 StrokeDepth(const glm::vec3& P, const glm::vec3& t, float n, float a, float kShort, float kLong,
                                 float e);
};

}  // namespace game
