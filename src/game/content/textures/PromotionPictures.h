#pragma once
#include <string>

namespace game {

// The generated icons and large pictures of the maker's other games, one
// scene per game (a golf green, a bowling lane, a sail on the sea, a ski
// slope), reached by the paths Icon(i) and Banner(i).
class PromotionPictures {
public:
    static constexpr int kGames = 4;

    static std::string Icon(int game);
    static std::string Banner(int game);
    // Registers the texture builders of every path above.
    static void Register();

    PromotionPictures() = delete;
};

}  // namespace game
