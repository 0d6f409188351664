#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_Background;
class UI_Control;
class UI_Store_Creator;

// The main menu: World Tour, Quick Play, Settings and Store. A choice opens
// its screen (World Tour and Quick Play after a short pause for the click)
// and hides the menu. More Games opens the maker's promotion over the menu.
class UI_MainMenu : public eng::Component {
public:
    enum NextShowUI : int {
        NEXT_SHOW_UI_NULL = 0,
        NEXT_SHOW_UI_WORLD_TOUR = 1,
        NEXT_SHOW_UI_QUICK_PLAY = 2,
        NEXT_SHOW_UI_MORE_GAMES = 3,
        NEXT_SHOW_UI_SETTINGS = 4,
        NEXT_SHOW_UI_RATE = 5,
        NEXT_SHOW_UI_STORE = 6,
        NEXT_SHOW_UI_ACHIEVEMENT = 7,
        NEXT_SHOW_UI_QUITGAME = 8
    };
    static constexpr float kClickPause = 0.2f;

    static int next_show_UI;

    UI_Control* uiCtrl = nullptr;
    UI_Background* uiBackground = nullptr;
    UI_Store_Creator* uiStoreCreator = nullptr;  // unset: the store opens through MenuLinks
    eng::GameObject* progressNotice = nullptr;  // shown when nothing can be saved this run

    void show();
    void hide();
    void ShowNext();
    void ShowNextUI(int next);
    void OnClick_QuickPlay();
    void OnClick_WorldTour();
    void OnClick_Setting();
    void OnClick_Store();
    void OnClick_MoreGames();
    eng::Routine startNextUIWaitTime(float time, int next);

    void Start() override;

    // The menu's widgets under `parent`, with this component on the screen object.
    static UI_MainMenu* Build(eng::GameObject* parent);
    static void ResetStatics();
};

}  // namespace game
