/*
 * Builds and drives one card of the player picker. Build puts the card together under its parent
 * and wires the button; a tap passes the card's place to the list, which answers by calling
 * Choosed on its cards. That place stays fixed, while the identity shown comes from the list's
 * shuffle through SetPlayer and is not stored here.
 */
#include "game/menus/UI_ChoosePlayerItem.h"

#include "game/menus/ChoosePlayerItem.h"
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChoosePlayerList.h"
#include "game/players/AIPlayerInfo.h"
#include "game/services/UiClickSound.h"

namespace game {

void UI_ChoosePlayerItem::OnClick_btn() {
    if (list) list->OnClick_Choose(index);
}

void UI_ChoosePlayerItem::Choosed(bool choosed) {
    if (textureChoosed) textureChoosed->SetActiveRecursively(choosed);
}

void UI_ChoosePlayerItem::SetPlayer(bool boy, int identity) {
    // The slot is checked once and the result picks both picture and name, so the two cannot show
    // different identities.
    const int id = AIPlayerInfo::CheckedSlot(identity);
    if (AIPhoto) AIPhoto->texture = UI_ChoosePlayerList::Portrait(boy, id);
    if (playerName)
        playerName->text = std::string(boy ? AIPlayerInfo::AI_Man_Name[id] : AIPlayerInfo::AI_Girl_Name[id]);
}

UI_ChoosePlayerItem* UI_ChoosePlayerItem::Build(eng::GameObject* parent, UI_ChoosePlayerList* list, int index,
                                                glm::vec2 at) {
    eng::UiImage* face =
        MenuLook::Panel(parent, "Card" + std::to_string(index), at, {84.f, 78.f}, MenuLook::kPanelLight);
    eng::GameObject* o = &face->gameObject();
    auto* card = o->AddComponent<UI_ChoosePlayerItem>();
    card->index = index;
    card->list = list;
    o->AddComponent<ChoosePlayerItem>()->textureIndex = index;
    // The highlight is a frame round a dark face, so the white name stays readable on it.
    eng::UiImage* frame = MenuLook::Panel(o, "Choosed", {0.f, 0.f}, {84.f, 78.f}, MenuLook::kHighlight);
    // The face is 8 units smaller each way than the 84 by 78 frame, leaving a 4 unit border of
    // highlight.
    MenuLook::Panel(&frame->gameObject(), "Face", {0.f, 0.f}, {76.f, 70.f}, MenuLook::kPanel);
    card->textureChoosed = &frame->gameObject();
    card->AIPhoto = MenuLook::Picture(o, "Photo", {0.f, 8.f}, {54.f, 54.f}, nullptr);
    card->playerName = MenuLook::Label(o, "Name", "", {0.f, -29.f}, {84.f, 18.f}, 13.f);
    auto* button = o->AddComponent<eng::UiButton>();
    button->targetGraphic = face;
    button->AddListener([card] { card->OnClick_btn(); });
    UiClickSound::On(button);
    // A new card starts unlit; the list lights one after it has built them all.
    card->Choosed(false);
    return card;
}

}  // namespace game
