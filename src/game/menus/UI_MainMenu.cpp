/*
 * Turns each button press into a value of next_show_UI, which ShowNext hands to a coroutine that
 * may pause, opens the target and then decides whether the menu stays. show and hide switch the
 * whole screen object, while Build creates the widgets and wires the buttons to the OnClick
 * methods. The owner has to fill in uiCtrl and uiBackground, which Build leaves unset.
 */
#include "game/menus/UI_MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/data/SavedValues.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuBallStage.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_Background.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_QuickPlay.h"
#include "game/menus/UI_Setting.h"
#include "game/menus/UI_WorldTour.h"
#include "game/services/MoreGames.h"

namespace game {

int UI_MainMenu::next_show_UI = UI_MainMenu::NEXT_SHOW_UI_NULL;

void UI_MainMenu::show() {
    gameObject().SetActiveRecursively(true);
    // Must follow the recursive activation, which switches the notice on along with the rest of
    // the screen.
    if (progressNotice) progressNotice->SetActive(!SavedValues::KeepsProgress());
    if (uiBackground) uiBackground->Show(UI_Background::showWideTop);
    next_show_UI = NEXT_SHOW_UI_NULL;
}

void UI_MainMenu::hide() { gameObject().SetActiveRecursively(false); }

void UI_MainMenu::Start() {
    // Unlike UI_Control::Awake this does not test initPara, so the initialisation runs again here.
    GlobalDefine::Init();
    UI_Control::PlayMenuMusic();
}

void UI_MainMenu::OnClick_WorldTour() {
    next_show_UI = NEXT_SHOW_UI_WORLD_TOUR;
    ShowNext();
}
void UI_MainMenu::OnClick_QuickPlay() {
    next_show_UI = NEXT_SHOW_UI_QUICK_PLAY;
    ShowNext();
}
void UI_MainMenu::OnClick_Setting() {
    next_show_UI = NEXT_SHOW_UI_SETTINGS;
    ShowNext();
}
void UI_MainMenu::OnClick_Store() {
    next_show_UI = NEXT_SHOW_UI_STORE;
    ShowNext();
}

void UI_MainMenu::OnClick_MoreGames() {
    next_show_UI = NEXT_SHOW_UI_MORE_GAMES;
    ShowNext();
}

// The choice goes in by value, so a later change of next_show_UI, such as the reset in show, does
// not alter a routine that is already waiting.
void UI_MainMenu::ShowNext() { StartRoutine("startNextUIWaitTime", startNextUIWaitTime(kClickPause, next_show_UI)); }

eng::Routine UI_MainMenu::startNextUIWaitTime(float time, int next) {
    // Settings and Store go straight on without the wait.
    if (next == NEXT_SHOW_UI_WORLD_TOUR || next == NEXT_SHOW_UI_QUICK_PLAY || next == NEXT_SHOW_UI_MORE_GAMES)
        co_await eng::Wait{time};
    // The new screen opens before the menu is hidden, so the two swap within one step of the
    // routine.
    ShowNextUI(next);
    // These open a dialog over the menu, which stays.
    if (next != NEXT_SHOW_UI_MORE_GAMES && next != NEXT_SHOW_UI_RATE && next != NEXT_SHOW_UI_QUITGAME) hide();
}

void UI_MainMenu::ShowNextUI(int next) {
    if (!uiCtrl) return;
    switch (next) {
        case NEXT_SHOW_UI_WORLD_TOUR:
            if (uiCtrl->uiWorldTour) uiCtrl->uiWorldTour->Show();
            break;
        case NEXT_SHOW_UI_QUICK_PLAY:
            if (uiCtrl->uiQuickPlay) uiCtrl->uiQuickPlay->Show();
            break;
        case NEXT_SHOW_UI_SETTINGS:
            if (uiCtrl->uiSetting) uiCtrl->uiSetting->Show();
            break;
        case NEXT_SHOW_UI_STORE: MenuLinks::OpenStore(MenuLinks::MAIN_MEANU); break;
        case NEXT_SHOW_UI_MORE_GAMES:
            // Once the player has opened every promoted game the big page is
            // not shown again; the list of all games still is.
            if (MoreGames* more = MoreGames::Instance()) {
                if (MoreGames::AllPromotionsOpened())
                    more->OpenMoreGames();
                else
                    more->ShowLocalAd();
            }
            break;
        default: break;
    }
}

UI_MainMenu* UI_MainMenu::Build(eng::GameObject* parent) {
    eng::GameObject* screen = MenuLook::Group(parent, "MainMenu");
    auto* menu = screen->AddComponent<UI_MainMenu>();
    MenuBallStage::Build(screen);  // behind the title and the buttons
    // Left of centre: the first ball tumbles just right of the middle, and the
    // title reads beside it rather than over it.
    MenuLook::Label(screen, "Title", "Baseline", {-150.f, 165.f}, {300.f, 90.f}, 64.f);
    MenuLook::Panel(screen, "Panel", {0.f, -30.f}, {420.f, 290.f});
    // The handlers keep the raw menu pointer; this holds because the buttons sit under the same
    // screen object that owns the component.
    MenuLook::Button(screen, "QuickPlay", "Quick Play", {0.f, 60.f}, {360.f, 70.f},
                     [menu] { menu->OnClick_QuickPlay(); });
    MenuLook::Button(screen, "WorldTour", "World Tour", {0.f, -25.f}, {360.f, 70.f},
                     [menu] { menu->OnClick_WorldTour(); });
    // Settings and Store share one row: centred at -92 and 92 and 176 wide, they cover -180 to -4
    // and 4 to 180, the same span as the 360-wide buttons above, with a gap of 8.
    MenuLook::Button(
        screen, "Settings", "Settings", {-92.f, -110.f}, {176.f, 64.f}, [menu] { menu->OnClick_Setting(); },
        MenuLook::kPanelLight);
    MenuLook::Button(
        screen, "Store", "Store", {92.f, -110.f}, {176.f, 64.f}, [menu] { menu->OnClick_Store(); },
        MenuLook::kPanelLight);
    menu->progressNotice =
        &MenuLook::Label(screen, "ProgressNotSaved", "Progress will not be saved", {0.f, -208.f}, {600.f, 32.f}, 22.f)
             ->gameObject();
    // Sets the first state here, for the time before show runs.
    menu->progressNotice->SetActive(!SavedValues::KeepsProgress());
    MenuLook::Button(
        screen, "MoreGames", "More Games", {-300.f, -195.f}, {170.f, 54.f}, [menu] { menu->OnClick_MoreGames(); },
        MenuLook::kPanelLight);
    return menu;
}

void UI_MainMenu::ResetStatics() { next_show_UI = NEXT_SHOW_UI_NULL; }

// Exists for its initialiser, which registers the reset as the program starts.
static const bool kRegistered = eng::RegisterStaticReset(&UI_MainMenu::ResetStatics);

}  // namespace game
