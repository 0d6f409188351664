#include "game/services/HostBridgeContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/menus/MenuLook.h"
#include "game/services/MoreGames.h"
#include "game/services/QuitGameNormal.h"

namespace game {
namespace {

// The maker's other games, three lines each: title, store package, description.
constexpr const char* kCatalogue =
    "Baseline Golf\ncom.baselinesports.golf\nPutt your way round eighteen sunny holes.\n"
    "Baseline Bowling\ncom.baselinesports.bowling\nTen pins, one perfect swing.\n"
    "Baseline Sailing\ncom.baselinesports.sailing\nRace the wind around the buoys.\n";

constexpr int kDialogLayer = 900;  // over every menu and match screen

eng::GameObject* BuildQuitDialog(eng::GameObject& root, QuitGameNormal& quit) {
    eng::GameObject* canvasObject = eng::GameObject::Create("QuitGameCanvas", &root);
    canvasObject->AddComponent<eng::UiCanvas>()->sortingOrder = kDialogLayer;
    eng::UiImage* dim = MenuLook::Panel(canvasObject, "Dim", {0.f, 0.f}, {2000.f, 2000.f}, MenuLook::kDim);
    dim->sliceBorder = glm::vec4(0.f);
    dim->texture = nullptr;
    MenuLook::Panel(canvasObject, "Panel", {0.f, 0.f}, {520.f, 300.f});
    MenuLook::Label(canvasObject, "Title", "Leaving so soon?", {0.f, 90.f}, {480.f, 50.f}, 34.f);
    MenuLook::Button(canvasObject, "Rate", "Rate us", {-120.f, 10.f}, {210.f, 64.f}, [&quit] { quit.RateApp(); });
    MenuLook::Button(canvasObject, "MoreGames", "More games", {120.f, 10.f}, {210.f, 64.f},
                     [&quit] { quit.MoreGame(); });
    MenuLook::Button(canvasObject, "Quit", "Quit", {-120.f, -80.f}, {210.f, 64.f}, [&quit] { quit.QuitGame(); });
    MenuLook::Button(canvasObject, "Cancel", "Play on", {120.f, -80.f}, {210.f, 64.f}, [&quit] { quit.UnShowUI(); },
                     MenuLook::kPanelLight);
    return canvasObject;
}

// Built inactive, so the components wake with their fields set.
void BuildMoreGames(eng::GameObject& root) {
    root.name = "MoreGames";
    root.SetActive(false);
    auto* more = root.AddComponent<MoreGames>();
    more->gameInfo = kCatalogue;
    auto* quit = root.AddComponent<QuitGameNormal>();
    quit->quitgameObj = BuildQuitDialog(root, *quit);
    quit->quitgameObj->SetActiveRecursively(false);
    root.SetActive(true);
}

}  // namespace

void HostBridgeContent::Register() { eng::Resources::RegisterPrefab(std::string(MoreGames::kPrefab), BuildMoreGames); }

}  // namespace game
