#pragma once
#include <glm/glm.hpp>

namespace game {

// Plans, in closed form, where the side that must answer a shot meets the ball
// and with which hit method: a smash between fixed heights, a block or volley
// on or beyond the near-net contact line, or a stroke at a fixed height after
// the bounce, each tested against the time the receiver needs to run there and
// swing. Returns a floor point (y = 0); the zero vector means no contact.
// (Members of TennisHitForce.)
struct ReceiverPlanner {
    ReceiverPlanner() = delete;

    static bool isAfterFall;  // the after-bounce contact was moved onto the ball's way down

    static glm::vec3 GetPlayerBestStandPositionAndSetHitMethod(const glm::vec3& Force, float mass, float time,
                                                               const glm::vec3& currentPosition, int currentMethod);
    static glm::vec3 GetAIPlayerBestStandPositionAndSetHitMethod(const glm::vec3& Force, float mass, float time,
                                                                 const glm::vec3& currentPosition, int currentMethod);
    static void SetPlayerStandArea();
    static void SetAIPlayerStandArea();
    static int PlayerStandArea(float bodyZ);
    static int AIPlayerStandArea(float bodyZ);

    static glm::vec3 GetPlayerHighPressureHighAndLow(const glm::vec3& tennisVelocity);
    static glm::vec3 GetAIPlayerHighPressureHighAndLow(const glm::vec3& tennisVelocity);
    static glm::vec3 GetPlayerBlockStandPosition(const glm::vec3& Force, float mass, float time,
                                                 const glm::vec3& currentPosition, int currentMethod,
                                                 const glm::vec3& tennisVelocity);
    static glm::vec3 GetAIPlayerBlockStandPosition(const glm::vec3& Force, float mass, float time,
                                                   const glm::vec3& currentPosition, int currentMethod,
                                                   const glm::vec3& tennisVelocity);
    static glm::vec3 GetPlayerOrAIafterLandStandPosition(const glm::vec3& Force, float mass, float time,
                                                         const glm::vec3& currentPosition, int currentMethod,
                                                         bool isPlayer);
    static glm::vec3 GetPlayerVolleyStandPosition(const glm::vec3& tennisVelocity, const glm::vec3& tennisPosition);
    static glm::vec3 GetAIPlayerVolleyStandPosition(const glm::vec3& tennisVelocity, const glm::vec3& tennisPosition);

    // The closest point to `body` of the ground track through `R` with horizontal
    // velocity (ux, uz), kept between the depths `end1` and `end2`.
    static glm::vec3 NearestTrackPoint(const glm::vec3& R, float ux, float uz, float end1, float end2,
                                       const glm::vec3& body);

    static void ResetStatics();
};

}  // namespace game
