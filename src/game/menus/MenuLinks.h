#pragma once
#include <functional>
#include <string>

namespace game {

// The menus' calls into screens and services that live outside the menus:
// the store and the coin-pack screens (their creators' Show), the host
// bridge's full-screen ad, and the store's equipment bonuses and portraits. Their owners fill the entries in when they
// register; an empty entry logs that the screen is not there and does nothing.
struct MenuLinks {
    // Who opened the store, so that it can show that screen again when it closes.
    enum StoreCall : int { QUICKPLAY_SELECT_PLAYER = 0, QUICKPLAY_SELECT_GROUND = 1, WORLDTOUR = 2, MAIN_MEANU = 3 };
    // Who opened the not-enough-coins / coin-pack screen.
    enum BuyCoinCall : int { BUY_COIN_TOUR_INFO = 0 };

    std::function<void(int storeCall)> openStore;      // UI_Store_Creator.Show
    std::function<void(int buyCoinCall)> openBuyCoin;  // UI_BuyCoin_Creator.Show
    std::function<void()> showInterstitial;            // VeltoSdk.ShowInterstitial
    std::function<void()> applyEquipmentBonus;         // Store.SetPlayerDifficulty
    std::function<std::string(bool boy, int character)> portraitPath;  // Store.PortraitPath

    static MenuLinks& Get();
    static void OpenStore(int storeCall);
    static void OpenBuyCoin(int buyCoinCall);
    static void ShowInterstitial();
    static void ApplyEquipmentBonus();
    static std::string PortraitPath(bool boy, int character);
    static void ResetStatics();
};

}  // namespace game
