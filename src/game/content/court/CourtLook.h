#pragma once

namespace eng {
class GameObject;
}

namespace game {

// What a court looks like: the surface in its kind's colours (hard courts as
// the objects tagged "HardCourt1" and "HardCourt2", so a tournament can recolour
// them), white lines of true width at the court model's coordinates, the net
// with its sag, posts and band, the umpire's chair, low walls with plain
// boards and stands full of spectators.
struct CourtLook {
    static constexpr float kLineWidth = 0.05f;

    static void Build(eng::GameObject& root, int kind);

    CourtLook() = delete;
};

}  // namespace game
