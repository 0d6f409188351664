#pragma once
#include <span>

#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace game {

class GameControl;

// Builds what a match needs from the saved choices: the match sounds, the
// court of the chosen tournament with its surface, the two characters (the
// player's sex, the opponent of the same sex) dressed from their outfit
// slots, the references the match uses to reach them, their blob shadows,
// and then puts both on their serve positions.
class MatchSceneAssembly {
public:
    // Makes the match's loadResources hook run this assembly (the court's
    // part included), replacing the court-only entry; leaving the scene lets
    // go of the animation components.
    static void Install();
    static void LoadResources(GameControl& control);

    // Shows, hides and textures a figure's parts from its outfit slots.
    static void ApplyOutfit(eng::GameObject& figure, bool male, bool opponent, std::span<const int> slots);

    // Both players to the serve positions of GameRule::serve_place, the
    // server turned to serve and holding the ball; again 0.4 s later, when
    // the server starts bouncing the ball and the other stands ready.
    static eng::Routine LoadRelayResources();
    // Returns false for a serve place outside 0 to 3.
    static bool PlaceForServe(int servePlace);

    MatchSceneAssembly() = delete;
};

}  // namespace game
