#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/menus/UICreator.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_BuyCoin_Creator;
class UI_ChooseSet;
class UI_GameLoading;
class UI_MainMenu;
class UI_Select_Player_Creator;
class UI_SelectGround;

// Opens the store behind the loading overlay, building the screen from
// "UI/UI_Store" when it is missing, and closes it again, showing the screen
// that opened it.
//
// Entry point for the menus: UI_Store_Creator::Open(call) (makes the creator
// in the running scene when there is none). The menus show their own screen
// again through returnToCaller(call) when the store closes.
class UI_Store_Creator : public eng::Component {
public:
    enum WhichCall : int { QUICKPLAY_SELECT_PLAYER = 0, QUICKPLAY_SELECT_GROUND = 1, WORLDTOUR = 2, MAIN_MEANU = 3 };
    static constexpr const char* kScreenPath = "UI/UI_Store";
    static constexpr float kShowDelay = 0.35f;

    int whichCall = MAIN_MEANU;
    UI_BuyCoin_Creator* uiBuyCoin = nullptr;
    eng::GameObject* objectBackground = nullptr;
    eng::GameObject* store = nullptr;  // the screen built from the resource
    UICreator creator;
    // Nothing reads these: the menus reopen their own screen through
    // returnToCaller, and the loading overlay is the running scene's.
    UI_Select_Player_Creator* uiSelectPlayer = nullptr;
    UI_SelectGround* uiSelectGround = nullptr;
    UI_ChooseSet* uiChooseSet = nullptr;
    UI_MainMenu* uiMainMenu = nullptr;
    UI_GameLoading* uiGameLoading = nullptr;
    static std::function<void(int whichCall)> returnToCaller;

    static UI_Store_Creator* instance;
    static UI_Store_Creator* Open(int currentCall);

    void Show(int currentCall);
    void hide();
    void HideNotReturn();
    bool isShowing() const;
    // Reaches only the tiles' SetAllButtonEnable, which changes nothing.
    void SetButtonEnable(bool enable);

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    eng::Routine WaitShow();
    void DestroyScreen();
};

}  // namespace game
