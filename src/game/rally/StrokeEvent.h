#pragma once
#include <glm/glm.hpp>

namespace game {

// The "stroke" line of the events file: who struck, how, the launch and how
// far the racket was from the ball at the contact.
class StrokeEvent {
public:
    struct Stroke {
        bool ai = false;
        bool serve = false;
        int hitMethod = 0;   // playerHitMethod / AIplayerHitMethod value (0, NULL, for a serve)
        int flyPattern = 0;  // TennisScript::TennisFlyPattern
        int runMode = 0;     // the striker's run mode
        glm::vec3 launch{0.f};
        float racketAngle = 0.f;
        bool fastTrail = false;
    };
    static void Emit(const Stroke& stroke);

    // Distance from the striker's racket head (its hand, or its body's contact
    // offset, on a model without one) to the ball, now.
    static float RacketDistance(bool ai);

    StrokeEvent() = delete;
};

}  // namespace game
