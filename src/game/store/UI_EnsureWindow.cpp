/*
 * Asks for a yes or no over the coin-pack screen by polling two buttons each frame. Show sets the
 * text and enables the buttons, Update consumes a click or the back key, and Close hides the
 * window and re-enables the screen below.
 */
#include "game/store/UI_EnsureWindow.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiText.h"
#include "game/data/GameData.h"
#include "game/menus/MyButton.h"
#include "game/store/UI_buyCoin.h"

namespace game {
namespace {

// Clearing the flag consumes the click, so one press is acted on once.
bool TakeClick(MyButton* button) {
    if (!button || !button->isClicked) return false;
    button->isClicked = false;
    return true;
}

}  // namespace

void UI_EnsureWindow::Show(int howMuch) {
    currentBuy = howMuch;
    gameObject().SetActiveRecursively(true);
    SetButtonEnable(true);
    if (currentBuy == buy1500 && coinNumber) coinNumber->text = "1500 bucks?";
}

void UI_EnsureWindow::Hide() {
    SetButtonEnable(false);
    gameObject().SetActive(false);
}

void UI_EnsureWindow::SetButtonEnable(bool enable) {
    for (MyButton* b : {btYes, btNo})
        if (b) b->SetState(enable ? MyButton::NORMAL : MyButton::DISABLE);
}

void UI_EnsureWindow::Close() {
    Hide();
    if (uiBuyCoin) uiBuyCoin->SetButtonEnable(true);
}

void UI_EnsureWindow::Update() {
    // No is tested first, so it wins when both buttons were pressed in the same frame.
    if (TakeClick(btNo) || eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
        Close();
        return;
    }
    if (TakeClick(btYes)) {
        if (currentBuy == buy1500) GameData::Save();
        Close();
    }
}

}  // namespace game
