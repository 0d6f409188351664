#include "game/content/GameContent.h"

#include "engine/core/World.h"

namespace game {

void RegisterGameContent() {
    eng::World& world = eng::World::Instance();
    // The menu scene is built by the menus; until then it opens empty.
    if (!world.HasScene("main_start_UI")) world.RegisterScene("main_start_UI", [] {});
}

}  // namespace game
