#include "game/content/GameContent.h"

#include "engine/core/World.h"
#include "game/content/characters/CharacterModel.h"
#include "game/content/court/CourtPrefabs.h"
#include "game/content/court/MatchCourt.h"
#include "game/content/textures/CatalogueTextures.h"
#include "game/match/HardcourtScene.h"
#include "game/match/RallyHooks.h"
#include "game/services/AudioControllerContent.h"

namespace game {

void RegisterGameContent() {
    eng::World& world = eng::World::Instance();
    RegisterCatalogueTextures();
    CharacterModel::RegisterPrefabs();
    HardcourtScene::Register();
    CourtPrefabs::Register();
    MatchCourt::Install();
    RallyHooks::Install();
    AudioControllerContent::Register();
    // The menu scene is built by the menus; until then it opens empty.
    if (!world.HasScene("main_start_UI")) world.RegisterScene("main_start_UI", [] {});
}

}  // namespace game
