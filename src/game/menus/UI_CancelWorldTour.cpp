/*
 * Asks whether to leave the tournament and acts on the answer. Show records the caller and enables
 * the buttons; Update then polls their click flags and the Escape key. Yes settles the scores,
 * ends the run and goes to the round screen, while No returns to the pre-match screen. Build makes
 * only the dialog itself: the screens it leads to are set from outside, and Update skips those
 * that are null.
 */
#include "game/menus/UI_CancelWorldTour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/GuiTexture.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/GUITestureScale.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MyButton.h"
#include "game/menus/UI_ServeReady.h"
#include "game/menus/UI_TourInfo.h"

namespace game {

int UI_CancelWorldTour::currentWhoShowMe = UI_CancelWorldTour::UI_SERVE_CHOOSE;

namespace {

// Leaving credits the rest of the draw, so it also ends the run: the
// tournament is no longer entered, and the round screen offers a new entry
// with its fee and a new draw.
void EndRun() {
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(), -1);
    // The pair of values that TourRecord::AtFirstMatch tests for.
    GameRule::GSCurrentMatch = 0;
    GameRule::WT1000CurrentMatch = 1;
    UI_TourInfo::drawnRound = -1;
}

}  // namespace

void UI_CancelWorldTour::Show(int who) {
    currentWhoShowMe = who;
    gameObject().SetActiveRecursively(true);
    SetButtonEnable(true);
}

void UI_CancelWorldTour::Hide() {
    SetButtonEnable(false);
    gameObject().SetActiveRecursively(false);
}

void UI_CancelWorldTour::SetButtonEnable(bool enable) {
    // Either button may be absent, so each is checked.
    for (MyButton* b : {btYes, btNo})
        if (b) b->button_state = enable ? MyButton::NORMAL : MyButton::DISABLE;
}

void UI_CancelWorldTour::Update() {
    const bool fromServe = currentWhoShowMe == UI_SERVE_CHOOSE;
    // One branch at most runs per frame: Yes comes before No, and No before Escape.
    if (btYes && btYes->isClicked) {
        // The flag is cleared by hand, or the same click would be handled again on the next
        // update.
        btYes->isClicked = false;
        // Comes before EndRun, which puts the round counters back to the start.
        GameRule::CalculateLeftScores();
        EndRun();
        if (fromServe) {
            eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
            Hide();
            // The pre-match screen is put away before the round screen opens in its place.
            if (uiServe) uiServe->Hide();
            if (uiTourInfo) uiTourInfo->Show();
        }
    } else if (btNo && btNo->isClicked) {
        btNo->isClicked = false;
        if (fromServe) {
            Hide();
            eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
            if (uiServe) uiServe->ShowCoin();
        }
    } else if (fromServe && eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
        Hide();
        if (uiServe) uiServe->ShowCoin();
    }
}

namespace {

// A legacy picture centred at a screen fraction, its inset in design pixels.
eng::GameObject* Picture(eng::GameObject* parent, const std::string& name, glm::vec2 at, const eng::Rect& inset,
                         const glm::vec4& color, float layer) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    o->transform.localPosition = {at.x, at.y, layer};
    o->transform.localScale = {0.f, 0.f, 1.f};  // the size is the inset; z keeps the children's layers
    auto* t = o->AddComponent<eng::GuiTexture>();
    t->texture = eng::Texture::White();  // the legacy GUI does not slice, so its panels stay square
    // Only red, green and blue are halved; the alpha stays as given.
    t->color = color * glm::vec4(0.5f, 0.5f, 0.5f, 1.f);
    t->pixelInset = inset;
    return o;
}

void Text(eng::GameObject* parent, const std::string& text, int size) {
    eng::GameObject* o = eng::GameObject::Create("Text", parent);
    // One layer in front of its parent: a button at 12 has its label at 13. The parent's zero
    // scale in x and y keeps the label on its centre.
    o->transform.localPosition = {0.f, 0.f, 1.f};
    auto* t = o->AddComponent<eng::GuiText>();
    t->text = text;
    t->fontSize = size;
    t->anchor = eng::TextAnchor::MiddleCenter;
}

MyButton* Button(eng::GameObject* parent, const std::string& name, glm::vec2 at, const glm::vec4& color) {
    // The inset starts at minus half its size, -70 and -26 for 140 by 52, which centres the button
    // on its point.
    eng::GameObject* o = Picture(parent, name, at, {-70.f, -26.f, 140.f, 52.f}, color, 12.f);
    Text(o, name, 24);
    auto* button = o->AddComponent<MyButton>();
    button->button_actived_type = MyButton::CHANGE_COLOR;
    // Read back from the picture, so it is the halved colour and not the argument.
    button->normalColor = o->GetComponent<eng::GuiTexture>()->color;
    button->activedColor = button->normalColor * glm::vec4(0.7f, 0.7f, 0.7f, 1.f);
    return button;
}

}  // namespace

UI_CancelWorldTour* UI_CancelWorldTour::Build(eng::GameObject* parent) {
    eng::GameObject* o = eng::GameObject::Create("CancelWorldTour", parent);
    auto* dialog = o->AddComponent<UI_CancelWorldTour>();
    auto* mask = o->AddComponent<eng::UiImage>();  // the screen behind takes no touches meanwhile
    mask->size = {2000.f, 2000.f};
    mask->color = MenuLook::kDim;
    eng::GameObject* panel = Picture(o, "Panel", {0.5f, 0.5f}, {-220.f, -110.f, 440.f, 220.f}, MenuLook::kDialog, 11.f);
    panel->AddComponent<GUITestureScale>();
    // A child of the dialog and not of the panel, whose zero scale would pull it down to the
    // panel's centre. Layer 13 puts it in front of the panel at 11.
    eng::GameObject* question = eng::GameObject::Create("Question", o);
    question->transform.localPosition = {0.5f, 0.6f, 13.f};
    Text(question, "Leave this tournament?", 26);
    dialog->btYes = Button(o, "Yes", {0.4f, 0.42f}, MenuLook::kAccent);
    dialog->btNo = Button(o, "No", {0.6f, 0.42f}, MenuLook::kPanelLight);
    return dialog;
}

void UI_CancelWorldTour::ResetStatics() { currentWhoShowMe = UI_SERVE_CHOOSE; }

static const bool kRegistered = eng::RegisterStaticReset(&UI_CancelWorldTour::ResetStatics);

}  // namespace game
