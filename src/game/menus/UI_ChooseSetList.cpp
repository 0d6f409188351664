/*
 * Shows the tournaments through a sliding window of four cards. Show refills the cards from the
 * saved locks and wins, picks the window that holds the saved tournament, then places the cards;
 * the arrows shift the window by one and place them again. The window position is static and
 * counted from 1, while card indices start at 0. Highlighting is separate from scrolling, so the
 * chosen card may be out of view.
 */
#include "game/menus/UI_ChooseSetList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChooseSetItem.h"

namespace game {

int UI_ChooseSetList::currentLeftNumber = 1;
int UI_ChooseSetList::currentRunObject = UI_ChooseSetList::NULL_RUN;

namespace {
constexpr int kLastLeft = UI_ChooseSetList::SETNUMBER - UI_ChooseSetList::showNumber + 1;  // 11
}

std::string UI_ChooseSetList::ground(int tournament) { return "texture/tour/ground/" + std::to_string(tournament); }

void UI_ChooseSetList::Show() {
    CreateSetItem();
    Init();
}

void UI_ChooseSetList::CreateSetItem() {
    const auto& locks = GameData::readWorldTourLock();
    const auto& champions = GameData::readWorldTourWinChampion();
    int c = GameData::readWorldTourMode();
    // A saved tournament that is locked is replaced by 0, and the saved value is corrected too.
    if (locks[c] > 0) {
        GameData::saveWorldTourMode(0);
        c = 0;
    }
    chooseWorldTourNumber = c;
    // Picks the window's first card, at most 10 so that four cards remain. Tournament 2 gives 0
    // (cards 0 to 3), 6 gives 6 (cards 6 to 9), and 13 gives 10 (cards 10 to 13).
    int a = std::min(c, 10);
    if (a < 4) a = 0;
    for (int i = 0; i < SETNUMBER; ++i) {
        UI_ChooseSetItem* card = setItemList[i];
        if (!card) continue;
        card->Fill(i, champions[i] != -1);
        card->SetButtonLock(locks[i] == 1);
        card->Choosed(i == c);
    }
    currentLeftNumber = a + 1;
}

void UI_ChooseSetList::Init() {
    currentRunObject = NULL_RUN;
    SetGroundInRightPos();
}

void UI_ChooseSetList::ShowChoosed(int chosen) {
    chooseWorldTourNumber = chosen;
    for (UI_ChooseSetItem* card : setItemList)
        if (card) card->Choosed(card->index == chosen);
}

void UI_ChooseSetList::ClickedNextTexture(int mode) {
    // MOVE_LEFT advances the window and MOVE_RIGHT takes it back. At 11 a further MOVE_LEFT is
    // clamped to 11 and the call ends without touching the cards.
    const int k = std::clamp(currentLeftNumber + (mode == MOVE_LEFT ? 1 : mode == MOVE_RIGHT ? -1 : 0), 1, kLastLeft);
    if (k == currentLeftNumber) return;
    currentLeftNumber = k;
    currentRunObject = mode;
    SetGroundInRightPos();
}

eng::Routine UI_ChooseSetList::BeginMatch(float waitTime) { co_await eng::Wait{waitTime}; }

void UI_ChooseSetList::SetGroundInRightPos() {
    // Centres the four places: the first is at -270 and the rest follow at -90, 90 and 270.
    const float first = -xSpace * (showNumber - 1) * 0.5f;
    for (int i = 0; i < SETNUMBER; ++i) {
        UI_ChooseSetItem* card = setItemList[i];
        if (!card) continue;
        // With currentLeftNumber 7, card 6 gets place 0 and card 9 place 3; card 10 gets 4 and is
        // switched off.
        const int place = i - currentLeftNumber + 1;
        card->transform().localPosition = {first + xSpace * place, 0.f, 0.f};
        card->gameObject().SetActive(place >= 0 && place < showNumber);
    }
}

UI_ChooseSetList* UI_ChooseSetList::Build(eng::GameObject* parent) {
    eng::GameObject* o = MenuLook::Group(parent, "ChooseSetList", {0.f, 20.f});
    auto* list = o->AddComponent<UI_ChooseSetList>();
    list->itemParent = o;
    // Slot i holds tournament i's card, which the loops above rely on. The cards are stacked at
    // the origin until SetGroundInRightPos spreads them.
    for (int i = 0; i < SETNUMBER; ++i) list->setItemList[i] = UI_ChooseSetItem::Build(o, list, i);
    return list;
}

void UI_ChooseSetList::ResetStatics() {
    currentLeftNumber = 1;
    currentRunObject = NULL_RUN;
}

static const bool kRegistered = eng::RegisterStaticReset(&UI_ChooseSetList::ResetStatics);

}  // namespace game
