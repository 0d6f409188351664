#pragma once

#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

class GameControl;

// The court's part of the match scene assembly: the ball made a tennis ball
// (shape, bounce, spin), the court of the chosen tournament with its surface
// values and, on hard courts, the tournament's colours.
struct MatchCourt {
    static constexpr float kBallRadius = 0.0335f;
    static constexpr float kBallBounciness = 1.f;
    static constexpr float kTrailTime = 0.2f;

    // Fills the match core's hooks into the ball, the line judge and the net.
    static void Install();
    // The court of the chosen tournament, its model taken from the match control.
    static void LoadResources(GameControl& control);
    // Gives the ball object its shape, body and component if it lacks them.
    static void EquipBall(eng::GameObject& ball);
    // Builds the court of kind 0 to 3 and applies its surface; returns the court's root.
    static eng::GameObject* LoadCourt(int kind, int colour);
    // The same with the court model given (empty: no model, the surface still applies).
    static eng::GameObject* LoadCourt(std::string_view model, int kind, int colour);

    MatchCourt() = delete;
};

}  // namespace game
