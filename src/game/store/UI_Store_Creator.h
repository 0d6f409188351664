#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_BuyCoin_Creator;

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
    static std::function<void(int whichCall)> returnToCaller;

    static UI_Store_Creator* instance;
    static UI_Store_Creator* Open(int currentCall);

    void Show(int currentCall);
    void hide();
    void HideNotReturn();
    bool isShowing() const;

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    eng::Routine WaitShow();
    void DestroyScreen();
};

}  // namespace game
