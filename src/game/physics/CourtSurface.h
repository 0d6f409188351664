#pragma once
#include <glm/glm.hpp>

namespace game {

// The physical values of a court kind (0 hard, 1 meadow, 2 red, 3 hard like 0):
// the floor's bounciness, the bounce braking ratios, the contact height after
// the bounce, the pre-serve bounce force and the hit window lengths.
struct CourtSurface {
    float floorBounciness;
    float topspin, topspinX, zhengpai, zhengpaiX, backspin, backspinX, serve, serveX;
    float afterLandBestHitHigh;
    glm::vec3 bounceForce;
    float hitLengthNotServe, hitLengthForServe, AI_hitLength;

    static constexpr int kKinds = 4;
    // The values of a kind; nullptr outside 0 to 3.
    static const CourtSurface* ForKind(int kind);
    // Writes a kind's values (a kind outside 0 to 3 leaves everything as it is).
    static void Apply(int kind);
};

}  // namespace game
