#pragma once

namespace game {

// The menu scene "main_start_UI" with every screen of the menus, the loader
// scene, the screens built on demand ("UI/ChoosePlayer") and the match
// core's calls into the menus.
struct MenuScene {
    static constexpr const char* kName = "main_start_UI";

    static void Register();
    static void Build();

    MenuScene() = delete;
};

}  // namespace game
