#pragma once
#include <glm/glm.hpp>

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

    // The surface colours of a court kind: inside the lines, around them, and
    // the second mown green of the meadow's stripes.
    struct Scheme {
        glm::vec4 inner, surround, surroundStripe;
    };
    static Scheme SchemeOf(int kind);

    static void Build(eng::GameObject& root, int kind);

    CourtLook() = delete;
};

}  // namespace game
