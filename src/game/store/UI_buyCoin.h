#pragma once
#include <array>

#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
class GuiText;
}  // namespace eng

namespace game {

class MyButton;
class UI_Select_Player_Creator;
class UI_SelectGround;
class UI_Set_Creator;
class UI_Store_Creator;
class UI_TourInfo;

// The coin-pack screen: six packs with their prices and coins, the balance
// and a back button, built from the legacy screen GUI. A pack button asks
// the host to sell the pack; coins arrive only when the host reports the
// purchase (BillingManager).
class UI_buyCoin : public MonoInstance<UI_buyCoin> {
public:
    enum WhichCall : int {
        UI_STORE = 0,
        UI_QUICKPLAY_SELECT_PLAYER = 1,
        UI_QUICKPALY_SELECT_SET = 2,
        UI_TOUR_INFO = 3,
        UI_WORLD_TOUR_SET_CHOOSE = 4,
        MONEY_IS_NOT_ENOUGH = 5,
        UI_ONE_SET_OVER = 6,
    };
    static constexpr const char* kPath = "UI/UI_BuyCoin";

    std::array<MyButton*, 6> btBuys{};
    std::array<eng::GuiText*, 6> moneys{};
    std::array<eng::GuiText*, 6> coins{};
    MyButton* btBack = nullptr;
    MyButton* btMovie = nullptr;
    eng::GuiText* SumCoin = nullptr;
    // The screen that gets control back on closing, by whichCall.
    UI_Store_Creator* uiStore = nullptr;
    UI_TourInfo* uiTourInfo = nullptr;
    UI_Select_Player_Creator* uiSelectPlayer = nullptr;
    UI_SelectGround* uiSelectGround = nullptr;
    UI_Set_Creator* uiChooseSet = nullptr;
    int whichCall = MONEY_IS_NOT_ENOUGH;
    bool inputEnable = false;
    static bool coinChange;

    void Show(int currentCall, UI_Store_Creator* uiStore1, UI_TourInfo* uiTourInfo1,
              UI_Select_Player_Creator* uiSelectPlayer1, UI_SelectGround* uiSelectGround1,
              UI_Set_Creator* uiChooseSet1);
    void Hide();
    void SetButtonEnable(bool enable);
    void addCoins();
    void UpdateMovieState() {}  // the video button has no state to show

    void Awake() override;
    void Start() override;
    void Update() override;
    static void ResetStatics();
    static void BuildPrefab(eng::GameObject& root);

private:
    std::array<MyButton*, 8> AllButtons() const;
    // Shows the screen that opened this one again.
    void ReturnToCaller();
};

}  // namespace game
