#pragma once
#include <array>

namespace eng {
class GameObject;
}

namespace game {

// The match-end panels' picture of who won: the image on [0] for the
// player, on [1] for the opponent; the other one is switched off.
class WinnerPicture {
public:
    // lastWinner: a GameRule::failPlayer value; any other leaves both as they are.
    static void Show(const std::array<eng::GameObject*, 2>& pictures, int lastWinner);

    WinnerPicture() = delete;
};

}  // namespace game
