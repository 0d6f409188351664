/*
 * Opens and closes the settings screen with its two children, the options panel and a reset
 * confirmation that stays closed until Reset is pressed. Build creates the whole tree and ties the
 * buttons to the component it returns. It leaves uiCtrl unset, and until that is filled in,
 * closing the screen does not bring the main menu back.
 */
#include "game/menus/UI_Setting.h"

#include "engine/core/GameObject.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChooseSetObject.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_WithdrawData.h"

namespace game {

void UI_Setting::Show() {
    MenuLinks::ShowInterstitial();
    gameObject().SetActiveRecursively(true);
    // The recursive activation above also wakes the confirmation dialog, which is a child, so it
    // is closed again afterwards; in the other order it would open together with the screen.
    if (uiWithdata) uiWithdata->Hide();
    if (uiChooseSetObject) uiChooseSetObject->Show();
}

void UI_Setting::Hide() {
    if (uiChooseSetObject) uiChooseSetObject->Hide();
    gameObject().SetActiveRecursively(false);
    if (uiCtrl && uiCtrl->uiMainMenu) uiCtrl->uiMainMenu->show();
}

void UI_Setting::OnClick_Back() { Hide(); }

void UI_Setting::OnClick_Reset() {
    if (uiWithdata) uiWithdata->Show();
}

UI_Setting* UI_Setting::Build(eng::GameObject* parent) {
    eng::GameObject* screen = MenuLook::Group(parent, "Setting");
    auto* setting = screen->AddComponent<UI_Setting>();
    MenuLook::Panel(screen, "Panel", {0.f, 0.f}, {620.f, 440.f});
    MenuLook::Label(screen, "Title", "Settings", {0.f, 185.f}, {400.f, 44.f}, 34.f);
    setting->uiChooseSetObject = UI_ChooseSetObject::Build(screen);
    MenuLook::Button(
        screen, "Back", "Back", {-170.f, -180.f}, {200.f, 58.f}, [setting] { setting->OnClick_Back(); },
        MenuLook::kPanelLight);
    MenuLook::Button(screen, "Reset", "Reset career", {170.f, -180.f}, {220.f, 58.f},
                     [setting] { setting->OnClick_Reset(); });
    setting->uiWithdata = UI_WithdrawData::Build(screen);
    setting->uiWithdata->uiSetting = setting;
    return setting;
}

}  // namespace game
