#pragma once

namespace eng {
class GameObject;
}

namespace game {

// What the set-over and pause panels share: the save-and-quit button shown
// in tournaments only, and its price.
class TourSaveCost {
public:
    // Shown in a tournament, hidden in a quick match, left alone in training.
    static void ShowButtonForMode(eng::GameObject* button);
    // Takes the price of saving from the balance and returns true; without
    // enough coins opens the coin-pack screen (when there is one) in the
    // overlay's place, which comes back when it closes, and returns false.
    static bool Pay();

    TourSaveCost() = delete;
};

}  // namespace game
