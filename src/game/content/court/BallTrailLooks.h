#pragma once

namespace eng {
class TrailRenderer;
}

namespace game {

class GameLogic;

// The ball's two trail looks: a pale streak behind an ordinary shot and a hot
// orange one behind a fast shot (a well-timed one, for the player's).
struct BallTrailLooks {
    static constexpr const char* kSlowPath = "material/trail/BallSlow";
    static constexpr const char* kFastPath = "material/trail/BallFast";

    static void Register();
    // Hands the rally component both looks and starts the trail on the slow one.
    static void Bind(GameLogic& logic, eng::TrailRenderer& trail);

    BallTrailLooks() = delete;
};

}  // namespace game
