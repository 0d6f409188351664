/*
 * Asks for confirmation before the World Tour progress is reset. The dialog is a group with a
 * dimming mask, a panel and two buttons; both answers close it, and only Yes touches the saved
 * data.
 */
#include "game/menus/UI_WithdrawData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLook.h"

namespace game {

void UI_WithdrawData::Show() { gameObject().SetActiveRecursively(true); }

void UI_WithdrawData::Hide() { gameObject().SetActiveRecursively(false); }

// The reset happens at once, with no further question.
void UI_WithdrawData::OnClick_Yes() {
    GameData::ResetWorldTourGameData();
    Hide();
}

void UI_WithdrawData::OnClick_No() { Hide(); }

UI_WithdrawData* UI_WithdrawData::Build(eng::GameObject* parent) {
    eng::GameObject* dialog = MenuLook::Group(parent, "WithdrawData");
    auto* withdraw = dialog->AddComponent<UI_WithdrawData>();
    auto* mask = dialog->AddComponent<eng::UiImage>();  // takes every touch away from the screen behind
    // Far larger than the 460 x 240 panel, so that the mask reaches well past the dialog on every
    // side.
    mask->size = {2000.f, 2000.f};
    mask->color = MenuLook::kDim;
    MenuLook::Panel(dialog, "Panel", {0.f, 0.f}, {460.f, 240.f}, MenuLook::kDialog);
    MenuLook::Label(dialog, "Text", "Clear all World Tour progress?", {0.f, 45.f}, {420.f, 60.f}, 24.f);
    MenuLook::Button(dialog, "Yes", "Yes", {-100.f, -55.f}, {160.f, 58.f}, [withdraw] { withdraw->OnClick_Yes(); });
    MenuLook::Button(
        dialog, "No", "No", {100.f, -55.f}, {160.f, 58.f}, [withdraw] { withdraw->OnClick_No(); },
        MenuLook::kPanelLight);
    return withdraw;
}

}  // namespace game
