/*
 * Runs the quit dialog by polling: Update reads and clears the buttons' isClicked flags and acts
 * on them. ShowNormal sets the layout and show opens the dialog with its buttons enabled.
 */
#include "game/menus/UI_QuitGame.h"

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/MyButton.h"

namespace game {
namespace {

void Place(MyButton* button, const glm::vec3& at) {
    if (button) button->transform().localPosition = at;
}

// Clears the flag while reporting it, so one press is answered once and not again on the next
// frame.
bool TakeClick(MyButton* button) {
    if (!button || !button->isClicked) return false;
    button->isClicked = false;
    return true;
}

}  // namespace

void UI_QuitGame::Start() { GlobalDefine::Init(); }

// Offsets are added to the fixed base places, so repeated calls never pile up: raised, btYes
// stands at y 0.05 + 0.3 = 0.35 and the title at 0.82 - 0.2 = 0.62.
void UI_QuitGame::ShowNormal(bool normal) {
    showNormal = normal;
    const glm::vec3 raise = normal ? buttonAdd : glm::vec3(0.f);
    Place(btMoreGame, btMoreGamePos + raise);
    Place(btYes, btYesPos + raise);
    Place(btNo, btNoPos + raise);
    if (title) title->transform.localPosition = titlePos + (normal ? titleAdd : glm::vec3(0.f));
}

void UI_QuitGame::show() {
    gameObject().SetActiveRecursively(true);
    ShowNormal(true);
    SetButtonEnable(true);
}

void UI_QuitGame::hide() { gameObject().SetActive(false); }

void UI_QuitGame::SetButtonEnable(bool enable) {
    for (MyButton* b : {btMoreGame, btYes, btNo})
        if (b) b->SetState(enable ? MyButton::NORMAL : MyButton::DISABLE);
}

void UI_QuitGame::Update() {
    // showNormal starts false, so the first update lays the dialog out even if show was not
    // called.
    if (!showNormal) ShowNormal(true);
    TakeClick(btMoreGame);
    if (TakeClick(btYes)) {
        eng::Host::Current().Quit();
        return;
    }
    if (TakeClick(btNo) || eng::Input::GetKeyDown(eng::KeyCode::Escape)) hide();
}

}  // namespace game
