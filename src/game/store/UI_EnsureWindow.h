#pragma once
#include "engine/core/Component.h"

namespace eng {
class GuiText;
}

namespace game {

class MyButton;
class UI_buyCoin;

// A yes/no confirmation over the coin-pack screen, on the legacy screen GUI.
// Yes keeps what the player has (one flush of the saved data), no or the
// back key just closes it; either way the coin-pack screen takes touches again.
class UI_EnsureWindow : public eng::Component {
public:
    enum HowMuch : int { buy1500 = 0 };

    MyButton* btYes = nullptr;
    MyButton* btNo = nullptr;
    eng::GuiText* coinNumber = nullptr;
    int currentBuy = buy1500;
    UI_buyCoin* uiBuyCoin = nullptr;

    void Show(int howMuch);
    void Hide();
    void SetButtonEnable(bool enable);

    void Update() override;

private:
    void Close();
};

}  // namespace game
