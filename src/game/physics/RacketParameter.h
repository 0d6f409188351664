#pragma once

namespace game {

// Racket constants passed to the impact model.
struct RacketParameter {
    static constexpr float racketMass = 1.f;
    static constexpr float racketAntimissileRemainRadio = 0.3f;  // share of speed kept off the player's racket
    static constexpr float racketHitRemainRadio = 1.f;
    static constexpr float AIracketMass = 1.f;
    static constexpr float AIracketAntimissileRemainRadio = 0.25f;
    static constexpr float AIracketHitRemainRadio = 1.f;
};

}  // namespace game
