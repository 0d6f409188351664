#pragma once

namespace game {

// Registers the store's screens: "UI/UI_Store" (tabs, tiles, preview,
// confirmation window) and "UI/BuyCoinDialog" (the coin-shortage dialog),
// and links the menus' store and coin entries to them.
class StoreContent {
public:
    static constexpr const char* kBuyCoinDialog = "UI/BuyCoinDialog";
    static constexpr int kStoreLayer = 50;
    static constexpr int kDialogLayer = 80;

    static void Register();
    // Fills the menus' links to the store, the coin dialog and the full-screen ad.
    static void LinkMenus();

    StoreContent() = delete;
};

}  // namespace game
