#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Background;
class UI_GameLoading;
class UI_MainMenu;
class UI_QuickPlay;
class UI_ServeReady;
class UI_Setting;
class UI_WorldTour;

// The root of the menu scene "main_start_UI": when the scene wakes it hides
// every screen, initialises the saved data and the screen metrics, opens the
// first screen named by loadMainFirstUI and starts the menu music.
class UI_Control : public eng::Component {
public:
    enum loadFirstUI : int {
        FIRST_UI_MAIN_MENU = 0,
        FIRST_UI_QUICK_PLAY = 1,
        FIRST_UI_WORLD_TOUR = 2,
        FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH = 3
    };

    // Written by whoever leaves a match; read once when the menu scene wakes.
    static int loadMainFirstUI;
    static UI_Control* instance;

    UI_MainMenu* uiMainMenu = nullptr;
    UI_ServeReady* uiServeReady = nullptr;
    UI_QuickPlay* uiQuickPlay = nullptr;
    UI_WorldTour* uiWorldTour = nullptr;
    UI_Setting* uiSetting = nullptr;
    UI_GameLoading* uiGameLoading = nullptr;
    UI_Background* uiBackground = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Starts the menu music when music is on and the menu sound component exists.
    static void PlayMenuMusic();

    static void ResetStatics();

private:
    void OpenFirstScreen();
};

}  // namespace game
