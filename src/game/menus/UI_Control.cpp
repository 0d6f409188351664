/*
 * Sets up the menu scene from Awake: shared state first, then one screen chosen through the static
 * loadMainFirstUI, then audio. The static is how another scene passes its choice, since it
 * outlives the objects of both scenes. The instance pointer lets other code reach this object
 * until OnDestroy clears it.
 */
#include "game/menus/UI_Control.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Background.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_QuickPlay.h"
#include "game/menus/UI_TourInfo.h"
#include "game/menus/UI_WorldTour.h"
#include "game/services/AudioController.h"
#include "game/services/AudioControllerUI.h"

namespace game {

int UI_Control::loadMainFirstUI = UI_Control::FIRST_UI_MAIN_MENU;
UI_Control* UI_Control::instance = nullptr;

void UI_Control::Awake() {
    instance = this;
    // The time scale is global, so a value left by another scene would otherwise carry on here.
    eng::Time::SetTimeScale(1.f);
    // Every screen starts hidden; the routing below shows one.
    for (eng::GameObject* child : gameObject().children()) child->SetActiveRecursively(false);
    GameData::Init();
    if (!GlobalDefine::initPara) GlobalDefine::Init();
    OpenFirstScreen();
    if (!AudioController::instance && !AudioControllerUI::instance) eng::Resources::Instantiate("AudioControllerUI");
    // Runs after the Instantiate because PlayMenuMusic does nothing while
    // AudioControllerUI::instance is null.
    PlayMenuMusic();
}

void UI_Control::OpenFirstScreen() {
    const auto showBackground = [this] {
        if (uiBackground) uiBackground->Show(UI_Background::showWideTop);
    };
    switch (loadMainFirstUI) {
        case FIRST_UI_MAIN_MENU:
            showBackground();
            if (uiMainMenu) uiMainMenu->show();
            break;
        case FIRST_UI_QUICK_PLAY:
            showBackground();
            if (uiQuickPlay) uiQuickPlay->Show();
            break;
        case FIRST_UI_WORLD_TOUR:
            showBackground();
            if (uiWorldTour) uiWorldTour->Show();
            break;
        case FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH:
            showBackground();
            if (uiWorldTour && uiWorldTour->uiTourInfo) uiWorldTour->uiTourInfo->Show();
            break;
        // Any other value leaves the screens hidden, without even the background.
        default: break;
    }
}

void UI_Control::PlayMenuMusic() {
    if (GameData::readMusic() && AudioControllerUI::instance)
        AudioControllerUI::instance->PlaySound(AudioNameUI::MainMenu);
}

void UI_Control::OnDestroy() {
    // The comparison keeps a newer object's pointer when that one woke before this one was
    // destroyed.
    if (instance == this) instance = nullptr;
}

void UI_Control::ResetStatics() {
    loadMainFirstUI = FIRST_UI_MAIN_MENU;
    instance = nullptr;
}

static const bool kRegistered = eng::RegisterStaticReset(&UI_Control::ResetStatics);

}  // namespace game
