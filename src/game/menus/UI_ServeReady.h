#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

class CoinRotate;
class UI_CancelWorldTour;
class UI_Control;
class UI_TourInfo;

// The pre-match screen of a World Tour match: both portraits, the
// opponent's name and the coin toss that starts the match.
class UI_ServeReady : public eng::Component {
public:
    UI_Control* uiCtrl = nullptr;  // the menu root; nothing reads it
    eng::UiImage* TextureAI = nullptr;
    eng::UiImage* TexturePlayer = nullptr;
    eng::UiText* playerName = nullptr;
    UI_TourInfo* uiTourInfo = nullptr;
    eng::GameObject* coin = nullptr;
    eng::GameObject* objectServe = nullptr;
    CoinRotate* coinRotate = nullptr;
    eng::GameObject* toss_btn = nullptr;
    UI_CancelWorldTour* uiCancelWorldTour = nullptr;

    void Show();
    void Hide();
    void OnClick_Reay();
    void OnClick_Back();
    // Asks whether to leave the tournament; the coin hides meanwhile.
    void OnClick_Leave();
    void SaveCurrentMatchInfo();
    void OnApplicationPause(bool paused) override;
    // Shows the coin again (after the leave-the-tour dialog).
    void ShowCoin();

    static UI_ServeReady* Build(eng::GameObject* parent, UI_TourInfo* tourInfo);
};

}  // namespace game
