#pragma once

namespace game {

// The match scene "hardcourt": the ball and the match core's components. The
// court and the players are added by their own builders.
struct HardcourtScene {
    static constexpr const char* kName = "hardcourt";

    static void Register();
    static void Build();

    HardcourtScene() = delete;
};

}  // namespace game
