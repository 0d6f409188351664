#include "game/menus/UI_ChooseSetItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChooseSetList.h"

namespace game {

void UI_ChooseSetItem::OnChooseClick() {
    if (list) list->ShowChoosed(index);
}

void UI_ChooseSetItem::SetButtonLock(bool locked) {
    if (objectLock) objectLock->SetActiveRecursively(locked);
    if (objectBtChoose) objectBtChoose->SetActiveRecursively(locked);
}

void UI_ChooseSetItem::Choosed(bool chosen) {
    if (textureChoosed) textureChoosed->SetActiveRecursively(chosen);
}

glm::vec4 UI_ChooseSetItem::CourtColor(int kind) {
    switch (kind) {
        case 1: return {0.3f, 0.6f, 0.28f, 1.f};    // meadow
        case 2: return {0.78f, 0.4f, 0.24f, 1.f};   // red
        default: return {0.2f, 0.42f, 0.75f, 1.f};  // hard
    }
}

void UI_ChooseSetItem::Fill(int i, bool wonCup) {
    index = i;
    if (textureGround) textureGround->color = CourtColor(GameRule::WorldTourGroud[i]);
    if (prizeCost) prizeCost->text = GameRule::GetCoinString(GameRule::WorldTourBuyIn[i]);
    const bool thousand = GameRule::WorldTourMode[i];
    if (textureLeftTopCup) textureLeftTopCup->color = wonCup ? MenuLook::kHighlight : MenuLook::kPanelLight;
    if (cupText) cupText->text = thousand ? "1000" : "GS";
    if (gameName_Top) gameName_Top->text = std::string(GameRule::WorldTourNameFirstPart[i]);
    if (gameName_Down) gameName_Down->text = std::string(GameRule::WorldTourNameSecondPart[i]);
}

UI_ChooseSetItem* UI_ChooseSetItem::Build(eng::GameObject* parent, UI_ChooseSetList* list, int index) {
    eng::UiImage* face = MenuLook::Panel(parent, "Set" + std::to_string(index), {0.f, 0.f}, {168.f, 270.f});
    eng::GameObject* o = &face->gameObject();
    auto* card = o->AddComponent<UI_ChooseSetItem>();
    card->index = index;
    card->list = list;
    card->textureChoosed = &MenuLook::Panel(o, "Choosed", {0.f, 0.f}, {168.f, 270.f}, MenuLook::kAccent)->gameObject();
    MenuLook::Panel(o, "Inner", {0.f, 0.f}, {156.f, 258.f});
    card->textureGround = MenuLook::Panel(o, "Ground", {0.f, 10.f}, {142.f, 90.f});
    card->textureLeftTopCup = MenuLook::Panel(o, "Cup", {-50.f, 100.f}, {56.f, 44.f});
    card->cupText = MenuLook::Label(&card->textureLeftTopCup->gameObject(), "Text", "", {0.f, 0.f}, {56.f, 44.f}, 18.f);
    card->gameName_Top = MenuLook::Label(o, "NameTop", "", {0.f, -55.f}, {170.f, 30.f}, 22.f);
    card->gameName_Down = MenuLook::Label(o, "NameDown", "", {0.f, -80.f}, {170.f, 26.f}, 18.f);
    card->prizeCost = MenuLook::Label(o, "PrizeCost", "", {0.f, -110.f}, {170.f, 26.f}, 18.f);
    eng::UiImage* lock = MenuLook::Panel(o, "Lock", {0.f, 0.f}, {168.f, 270.f}, MenuLook::kDim);
    MenuLook::Label(&lock->gameObject(), "Text", "Locked", {0.f, 10.f}, {170.f, 40.f}, 26.f);
    card->objectLock = &lock->gameObject();
    card->objectBtChoose = MenuLook::Group(o, "BtChoose");
    auto* button = o->AddComponent<eng::UiButton>();
    button->targetGraphic = face;
    button->AddListener([card] { card->OnChooseClick(); });
    return card;
}

}  // namespace game
