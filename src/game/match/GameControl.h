#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

// The match scene's control component: takes the ball when the scene wakes,
// sets the match parameters at the start of a match, resets ball, players and
// touch state before each point, freezes play when a point is over, hands
// the ball over after every shot and leaves the match scene.
class GameControl : public eng::Component {
public:
    enum LoadScene : int { mainMenu = 0, hardcourt = 1 };

    static eng::Rigidbody* Tennis;
    static eng::GameObject* objectPlayer;
    static eng::GameObject* objectAIplayer;
    static glm::vec3 bounceForce;
    static eng::GameObject* staticGround;
    static eng::GameObject* staticPlayer;
    static eng::GameObject* staticAI;
    static bool isBoyPlaying;
    static bool tennisRunningToPlayer;
    static bool gameOver;

    static void InitGameParameter();
    static void ResetServePara();
    static void gameOverSetPara();
    static void SetTennisIsRunningToAIPlayer();
    static void SetTennisIsRunningToPlayer();
    static void UnloadResources();
    static void LoadCurrentApplication(int current);

    // The court models by court kind 0 to 3 (resource paths), set by the scene.
    std::vector<std::string> LandPrefabArr;
    // The floor of the court built for the match; its bounciness is the surface's.
    eng::GameObject* objectGround = nullptr;

    // Builds the court and both players for the match (the scene assembly).
    void LoadResources();
    // The court model of a court kind; empty when the scene has none for it.
    std::string_view GetLandPrefab(int index) const;
    // Build the chosen court, or both character models of the player's sex,
    // ahead of time: asleep and unseen until someone takes them, each
    // replacing the one built before.
    static void PreLoadResourcesGround();
    static void PreLoadResourcesPlayer();

    void Awake() override;

    static void ResetStatics();

private:
    // A match of tournament `tour` left in play (save state 1) goes on from
    // its snapshot, with anything out of range starting from 0.
    static void ResumeSavedTournamentMatch(int tour);
};

}  // namespace game
