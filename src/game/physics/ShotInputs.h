#pragma once
#include <functional>
#include <glm/glm.hpp>

namespace game {

// What the shot maths read from the players' movement, the stroke-timing table
// and the opponent's model. Those components own the values and write them
// here when they set them; until then the shot maths use the values those
// components start with.
struct ShotInputs {
    ShotInputs() = delete;

    // The human player's movement.
    static float playerRunSpeed;
    static float playerHighPressureAddspeed;
    static float playerVelloyAddspeed;
    static float playerRunToNetAddspeed;
    static glm::vec3 PlayerRunToDestination;
    static int playerCurrentRunMode;
    static int playerCurrentMethod;  // the fly pattern of the player's last stroke

    // The opponent's movement.
    static float AIHighPressureAddSpeed;
    static float AIVelloyAddspeed;
    static float AIRunToNetSpeed;
    static int AIplayerCurrentRunMode;
    static int AIplayerHitMethod;  // the fly pattern of the opponent's next stroke

    // Contact offsets of the player's strokes (ball relative to the feet); the
    // opponent's planning uses the same x values, mirrored.
    struct Situate {
        glm::vec3 highPressureHigh, highPressureLow, backhandHighBlock, backhandLowAfterLand, forehandHighBlock,
            forehandLowAfterLand, lefthandVolley, rightVolley;
    };
    static Situate playerSituate;

    // Stroke timing: seconds from the start of the hit clip to the contact.
    static float highPressureReachHitTime;
    static float forehandBlockReachHitTime, backhandBlockReachHitTime;
    static float forehandAfterLandReachHitTime, backhandAfterLandReachHitTime;
    static float rightHandVolleyReachHitTime, leftHandVolleyReachHitTime;

    // The opponent's model and the player's equipment.
    static float AIRunSpeed;
    static float playerAddForce;
    static float zhengPaiFingerLengthAdd, TopspinFingerLengthAdd, BackspinFingerLengthAdd;
    static float zhengPaiServeFingerLengthAdd, backspinServeFingerLengthAdd;
    static float racketSubServeDegreeAdd, racketSubNotServeDegreeAdd;
    static float netAttackDegree;
    static float serveSpeedAddForAI;
    // The opponent's net-clearance skill 0 to 10 (its deck draw); 9 when unset.
    static std::function<int()> passNetHighDifficulty;

    // Run modes the planners test.
    static constexpr int PLAYER_MODE_LEFT_HAND_BLOCK = 3;
    static constexpr int AIPLAYER_MODE_LEFT_HAND_BLOCK = 3;

    static void ResetStatics();
};

}  // namespace game
