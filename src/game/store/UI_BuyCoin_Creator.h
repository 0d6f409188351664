#pragma once
#include "game/match/MonoInstance.h"

namespace game {

// The coin-shortage dialog: yes plays a rewarded video worth 15000 coins,
// no (or the back key) closes. Part of the menu scene; shown and hidden only.
class UI_BuyCoin_Creator : public MonoInstance<UI_BuyCoin_Creator> {
public:
    static constexpr const char* kPath = "UI/BuyCoinDialog";
    static constexpr int GETCOIN_VEDIO = 15000;

    void Show();
    void hide();
    bool isShowing() const;
    void OnClickYes();
    void OnClickNo() { hide(); }
    // The dialog's buttons are always on: these change nothing.
    void SetButtonEnable(bool /*enable*/) {}
    void enableButtons() {}
    void disableButtons() {}
    void Update() override;
    // The reward of a watched video.
    static void OnVideoWatched();
};

}  // namespace game
