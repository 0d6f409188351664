#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The court's physical side: the floor with its line judge and landing mark,
// and the net's two planes, which sag from the posts to the centre.
struct CourtColliders {
    static constexpr float kNetBounciness = 0.f;  // a net takes the pace off the ball
    static constexpr float kNetPlaneGap = 0.01f;  // the two planes stand this far either side of the net line

    // Builds them under `root`; the floor's bounciness is that of court kind `kind`.
    static void Build(eng::GameObject& root, int kind);

    CourtColliders() = delete;
};

}  // namespace game
