#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The court's part of the match scene assembly: the ball made a tennis ball
// (shape, bounce, spin), the court of the chosen tournament with its surface
// values and, on hard courts, the tournament's colours.
struct MatchCourt {
    static constexpr float kBallRadius = 0.0335f;
    static constexpr float kBallBounciness = 1.f;
    static constexpr float kTrailTime = 0.2f;

    // Fills the match core's hooks into the ball, the line judge and the net.
    static void Install();
    static void LoadResources();
    // Gives the ball object its shape, body and component if it lacks them.
    static void EquipBall(eng::GameObject& ball);
    // Builds the court of kind 0 to 3 and applies its surface; returns the court's root.
    static eng::GameObject* LoadCourt(int kind, int colour);

    MatchCourt() = delete;
};

}  // namespace game
