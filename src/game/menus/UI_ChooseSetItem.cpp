/*
 * Builds one tournament card and fills it from the game rule tables. Build creates the parts with
 * empty texts and pictures; the list then calls Fill, SetButtonLock and Choosed to give the card
 * its content and state. A tap goes back to the list, which moves the highlight across its cards.
 * The part pointers are tested before use, so a card that lacks some of them still works.
 */
#include "game/menus/UI_ChooseSetItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChooseSetList.h"
#include "game/services/UiClickSound.h"

namespace game {

void UI_ChooseSetItem::OnChooseClick() {
    // This changes the list's current choice and the highlight; nothing is saved until the player
    // presses Next.
    if (list) list->ShowChoosed(index);
}

// A locked card takes no tap: it cannot be highlighted, so Next never
// enters another tournament than the one shown as chosen.
void UI_ChooseSetItem::SetButtonLock(bool locked) {
    if (chooseButton) chooseButton->interactable = !locked;
    if (objectLock) objectLock->SetActiveRecursively(locked);
    if (objectBtChoose) objectBtChoose->SetActiveRecursively(locked);
}

void UI_ChooseSetItem::Choosed(bool chosen) {
    if (textureChoosed) textureChoosed->SetActiveRecursively(chosen);
}

void UI_ChooseSetItem::Fill(int i, bool wonCup) {
    // The index must lie within the tournament tables, as it is used below without a check. Lock
    // and highlight are left alone, so the caller sets them separately.
    index = i;
    if (textureGround) textureGround->texture = eng::Assets<eng::Texture>::Load(UI_ChooseSetList::ground(i));
    if (prizeCost) prizeCost->text = GameRule::GetCoinString(GameRule::WorldTourBuyIn[i]);
    // Turns the tournament's kind into a picture index: 0 for a Grand Slam, 1 for a 1000 event. A
    // won 1000 event thus shows winCup[1], and one not yet won shows cup[1].
    const size_t kind = GameRule::WorldTourMode[i] ? 1 : 0;
    SetCup(eng::Assets<eng::Texture>::Load((wonCup ? UI_ChooseSetList::winCup : UI_ChooseSetList::cup)[kind]));
    if (gameName_Top) gameName_Top->text = std::string(GameRule::WorldTourNameFirstPart[i]);
    if (gameName_Down) gameName_Down->text = std::string(GameRule::WorldTourNameSecondPart[i]);
}

void UI_ChooseSetItem::SetCup(std::shared_ptr<eng::Texture> picture) {
    // The picture arrives by value, so moving it hands over that reference without a further count
    // change.
    if (textureLeftTopCup) textureLeftTopCup->texture = std::move(picture);
}

UI_ChooseSetItem* UI_ChooseSetItem::Build(eng::GameObject* parent, UI_ChooseSetList* list, int index) {
    eng::UiImage* face = MenuLook::Panel(parent, "Set" + std::to_string(index), {0.f, 0.f}, {168.f, 270.f});
    eng::GameObject* o = &face->gameObject();
    auto* card = o->AddComponent<UI_ChooseSetItem>();
    card->index = index;
    card->list = list;
    card->textureChoosed = &MenuLook::Panel(o, "Choosed", {0.f, 0.f}, {168.f, 270.f}, MenuLook::kAccent)->gameObject();
    // Covers all but the rim of the highlight: 156 by 258 inside 168 by 270 leaves 6 units showing
    // on each side.
    MenuLook::Panel(o, "Inner", {0.f, 0.f}, {156.f, 258.f});
    card->textureGround = MenuLook::Picture(o, "Ground", {0.f, 28.f}, {142.f, 89.f}, nullptr);
    card->textureLeftTopCup = MenuLook::Picture(o, "Cup", {-48.f, 100.f}, {52.f, 52.f}, nullptr);
    card->gameName_Top = MenuLook::Label(o, "NameTop", "", {0.f, -40.f}, {160.f, 30.f}, 22.f);
    card->gameName_Down = MenuLook::Label(o, "NameDown", "", {0.f, -64.f}, {160.f, 26.f}, 18.f);
    // Labelled as on the round screen, so the number reads as the fee to enter.
    MenuLook::Label(o, "PrizeCostName", "Entry fee：", {0.f, -90.f}, {160.f, 24.f}, 16.f);
    card->prizeCost = MenuLook::Label(o, "PrizeCost", "", {0.f, -112.f}, {160.f, 26.f}, 18.f);
    // The dim panel has the size of the whole card and carries the "Locked" text as its child, so
    // switching this one object shows or hides both.
    eng::UiImage* lock = MenuLook::Panel(o, "Lock", {0.f, 0.f}, {168.f, 270.f}, MenuLook::kDim);
    MenuLook::Label(&lock->gameObject(), "Text", "Locked", {0.f, 10.f}, {170.f, 40.f}, 26.f);
    card->objectLock = &lock->gameObject();
    // An empty group with no picture of its own; SetButtonLock switches it together with the lock.
    card->objectBtChoose = MenuLook::Group(o, "BtChoose");
    auto* button = o->AddComponent<eng::UiButton>();
    card->chooseButton = button;
    button->targetGraphic = face;
    button->AddListener([card] { card->OnChooseClick(); });
    UiClickSound::On(button);
    return card;
}

}  // namespace game
