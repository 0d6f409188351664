#pragma once

namespace game {

// Registers the store's screens: "UI/UI_Store" (tabs, tiles, preview,
// confirmation window), "UI/BuyCoinDialog" (the coin-shortage dialog),
// "UI/UI_BuyCoin" (the coin packs) with its backdrop "UI/Background", and
// links the menus' and the match's store and coin entries to them.
class StoreContent {
public:
    static constexpr int kStoreLayer = 50;
    static constexpr int kDialogLayer = 80;

    static void Register();
    // Fills the links to the store, the coin dialog, the coin packs and the full-screen ad.
    static void LinkMenus();

    StoreContent() = delete;
};

}  // namespace game
