#pragma once
#include <array>

#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
class UiText;
class UiToggle;
}  // namespace eng

namespace game {

class Camera_model;
class ForBuyGoodWindow;
class StoreItemList;
class UI_BuyCoin_Creator;
class UI_Store_Creator;

// The store screen: four category tabs, the tiles, the preview model, the
// balance and a video button worth 300 coins.
class UI_Store : public MonoInstance<UI_Store> {
public:
    static constexpr int GETCOIN_VEDIO = 300;
    enum WhichButton : int { clothes = 0, racket = 1, cap = 2, scarf = 3 };

    Camera_model* cameraModel = nullptr;
    StoreItemList* storeItemList = nullptr;
    UI_BuyCoin_Creator* uiBUY = nullptr;
    eng::UiText* guiTextSumCoin = nullptr;
    ForBuyGoodWindow* forBuyGoodWindow = nullptr;
    eng::UiText* vedioGetCoin = nullptr;
    // One highlight per tab, in category order: racket, clothes, cap, scarf.
    std::array<eng::GameObject*, 4> selectArr{};
    // The tab toggles, in the same order.
    std::array<eng::UiToggle*, 4> tabs{};
    UI_Store_Creator* creator = nullptr;
    static bool coinChange;

    void Show(UI_BuyCoin_Creator* dialog);
    void Hide();
    void OnClick_Back() { Hide(); }
    void OnClick_Racket(bool isOn);
    void OnClick_Cloth(bool isOn);
    void OnClick_Cap(bool isOn);
    void OnClick_Scarf(bool isOn);
    void OnClickVedio();
    // Shows the balance now (also the "addCoins" message).
    void addCoins();
    static void OnVideoWatched();

    void Awake() override;
    void Update() override;
    static void ResetStatics();

private:
    void ShowTab(int part);
};

}  // namespace game
