#pragma once

namespace game {

// The arrival estimate both movers make when the body reaches its place: the
// time until the ball, as it flies now, reaches the depth of the destination.
class MoverArrival {
public:
    // `facing` +1 for the player, -1 for the opponent; `afterLand` when the
    // stroke is taken after the bounce; `bounced` when the ball has already
    // bounced on the mover's half. 0 without a ball or for a flight that
    // never gets there.
    static float Estimate(float destinationZ, bool afterLand, bool bounced, float facing);

    MoverArrival() = delete;
};

}  // namespace game
