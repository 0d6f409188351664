#pragma once
#include "engine/core/Component.h"

namespace game {

// The loader of the scene "Loading": on its first frame it loads the scene
// stored in currentLoadScene, switching a first match to the training
// course while the course has never been played.
class UI_Loading : public eng::Component {
public:
    enum LoadScene : int { mainMenu = 0, hardcourt = 1 };
    static constexpr const char* kSceneName = "Loading";

    static int currentLoadScene;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    // One of the three writers of the tournament's between-matches record.
    static void SaveCurrentMatchInfo();

    // Registers the scene "Loading": the loading picture and this loader.
    static void RegisterScene();
    static void ResetStatics();
};

}  // namespace game
