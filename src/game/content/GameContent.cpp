/*
 * Runs all content registration in one fixed sequence. The order matters where a later step
 * replaces or wraps what an earlier one left: MatchSceneAssembly overwrites the loadResources
 * hook, but keeps the clearSceneReferences hook it finds and calls it first. A new step that sets
 * either hook has to be placed with that in mind.
 */
#include "game/content/GameContent.h"

#include "engine/core/World.h"
#include "game/content/characters/CharacterModel.h"
#include "game/content/court/CourtPrefabs.h"
#include "game/content/court/MatchCourt.h"
#include "game/content/textures/CatalogueTextures.h"
#include "game/content/textures/TourTextures.h"
#include "game/match/HardcourtScene.h"
#include "game/content/MatchSceneAssembly.h"
#include "game/rally/RallyHooks.h"
#include "game/menus/MenuScene.h"
#include "game/menus/UI_TourInfo.h"
#include "game/presentation/PresentationContent.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/TrainingContent.h"
#include "game/services/AudioControllerContent.h"
#include "game/content/HostBridgeContent.h"
#include "game/content/StoreContent.h"

namespace game {

void RegisterGameContent() {
    RegisterCatalogueTextures();
    RegisterTourTextures();
    CharacterModel::RegisterPrefabs();
    HardcourtScene::Register();
    CourtPrefabs::Register();
    MatchCourt::Install();
    MatchSceneAssembly::Install();  // after the court's: the assembly builds the court too
    RallyHooks::Install();
    AudioControllerContent::Register();
    PresentationContent::Register();  // after the assembly: it wraps its hooks
    MenuScene::Register();
    PresentationLinks::Get().setDrawEntry = &UI_TourInfo::SetDrawEntry;
    HostBridgeContent::Register();
    StoreContent::Register();  // after the menus: it fills their store links
    TrainingContent::Register();
}

}  // namespace game
