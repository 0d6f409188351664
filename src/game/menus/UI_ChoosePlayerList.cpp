/*
 * Deals the identities into a random order and lays them out as a grid of cards with one
 * highlighted. Show shuffles and builds once, and further calls do nothing until Hide destroys the
 * cards and clears the flag. Cards are known by their place, and AI_rand turns a place into an
 * identity. The order and the highlighted place are static, so they outlive the cards.
 */
#include "game/menus/UI_ChoosePlayerList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChoosePlayerItem.h"
#include "game/players/AIPlayerInfo.h"

namespace game {

std::array<int, UI_ChoosePlayerList::kCards> UI_ChoosePlayerList::AI_rand{};
// This is a place, not an identity: the chosen identity is AI_rand[choosePlayerNumber], so -1 must
// be ruled out before indexing.
int UI_ChoosePlayerList::choosePlayerNumber = -1;

void UI_ChoosePlayerList::Show() {
    if (hadCreated) return;
    hadCreated = true;
    RandAI();
    CreateSetItem();
}

void UI_ChoosePlayerList::Hide() {
    hadCreated = false;
    DestroySetItem();
}

void UI_ChoosePlayerList::RandAI() {
    std::array<int, kCards> pool{};
    for (int i = 0; i < kCards; ++i) pool[i] = i;
    eng::Random::SeedFromClock();
    // Draws without repeats: the slot just used is refilled from the end of the shrinking pool. If
    // j is 31 and c is 5, AI_rand[31] gets 5 and pool[5] becomes 31, so 31 can still be drawn once
    // slot 31 is out of range.
    for (int j = kCards - 1; j >= 0; --j) {
        const int c = eng::Random::Range(0, j);
        AI_rand[j] = pool[c];
        pool[c] = pool[j];
    }
}

void UI_ChoosePlayerList::CreateSetItem() {
    DestroySetItem();
    const bool boy = GameData::readIsBoyPlaying();
    for (int i = 0; i < kCards; ++i) {
        // Eight cards to a row, four rows: card 9 is column 1, row 1, so it lands at (-225, 44).
        const glm::vec2 at{-315.f + (i % 8) * 90.f, 126.f - (i / 8) * 82.f};
        UI_ChoosePlayerItem* card = UI_ChoosePlayerItem::Build(itemParent, this, i, at);
        card->SetPlayer(boy, AI_rand[i]);
        setItemList.push_back(card);
    }
    // Must follow the loop, because the highlight is set by walking setItemList.
    OnClick_Choose(0);
}

void UI_ChoosePlayerList::DestroySetItem() {
    for (UI_ChoosePlayerItem* card : setItemList) eng::Destroy(&card->gameObject());
    setItemList.clear();
}

void UI_ChoosePlayerList::ShowMale() { ShowGender(true); }
void UI_ChoosePlayerList::ShowFemale() { ShowGender(false); }

void UI_ChoosePlayerList::ShowGender(bool boy) {
    // Only the faces change; the shuffle and the highlighted place survive a switch of gender.
    for (UI_ChoosePlayerItem* card : setItemList) card->SetPlayer(boy, AI_rand[card->index]);
}

void UI_ChoosePlayerList::OnClick_Choose(int index) {
    choosePlayerNumber = index;
    ShowChoosed(index);
}

void UI_ChoosePlayerList::ShowChoosed(int index) {
    for (UI_ChoosePlayerItem* card : setItemList) card->Choosed(card->index == index);
}

std::shared_ptr<eng::Texture> UI_ChoosePlayerList::Portrait(bool boy, int identity) {
    return eng::Assets<eng::Texture>::Load(MenuLinks::PortraitPath(boy, identity));
}

UI_ChoosePlayerList* UI_ChoosePlayerList::Build(eng::GameObject* parent) {
    eng::GameObject* o = MenuLook::Group(parent, "PlayerList");
    auto* list = o->AddComponent<UI_ChoosePlayerList>();
    list->itemParent = MenuLook::Group(o, "Items");
    return list;
}

void UI_ChoosePlayerList::ResetStatics() {
    AI_rand.fill(0);
    choosePlayerNumber = -1;
}

static const bool kRegistered = eng::RegisterStaticReset(&UI_ChoosePlayerList::ResetStatics);

}  // namespace game
