/*
 * Deals the possible opponents into a random order, builds a card for each and steps the strip
 * under the arrows. Show shuffles, replaces the old cards and resets the strip. A press sets only
 * the target and the canMove flag, and Update then does the move. AI_rand and currentLeftNumber
 * are static, so the card in front can be looked up without the list object.
 */
#include "game/menus/SelectPlayerItemList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRectMask.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLook.h"
#include "game/menus/SelectPlayerItem.h"
#include "game/menus/UI_ChoosePlayerList.h"

namespace game {

std::array<int, SelectPlayerItemList::kCards> SelectPlayerItemList::AI_rand{};
int SelectPlayerItemList::currentLeftNumber = 0;

void SelectPlayerItemList::RandAI() {
    std::array<int, kCards + 1> pool{};
    for (int i = 0; i <= kCards; ++i) pool[i] = i;
    // Identity 31 takes the player's place, and the draw below uses slots 0 to 30 only. With
    // player 5, slot 5 holds 31 and 5 is gone; with player 31 the line changes nothing and slot 31
    // is simply not drawn.
    pool[GameData::readChooseWhichPlayer()] = pool[kCards];
    eng::Random::SeedFromClock();
    for (int j = kCards - 1; j >= 0; --j) {
        const int c = eng::Random::Range(0, j);
        AI_rand[j] = pool[c];
        // The last live slot fills the gap, so the next, shorter draw can't give the same identity
        // twice.
        pool[c] = pool[j];
    }
}

void SelectPlayerItemList::Show() {
    RandAI();
    const bool boy = GameData::readIsBoyPlaying();
    if (youTexture) youTexture->texture = UI_ChoosePlayerList::Portrait(boy, GameData::readChooseWhichPlayer());
    // The old cards go first: playerItemList must hold just the new ones when Init walks it for
    // the portraits.
    DestroyPlayerItem();
    for (int i = 0; i < kCards; ++i) {
        SelectPlayerItem* card = SelectPlayerItem::Build(uiGrid, i, {i * step, 0.f});
        card->SetPlayer(AI_rand[i], boy);
        playerItemList.push_back(card);
    }
    Init();
}

void SelectPlayerItemList::Init() {
    currentLeftNumber = 0;
    canMove = false;
    if (uiGrid) uiGrid->transform.localPosition = glm::vec3(0.f);
    InitCurrentTexture();
}

void SelectPlayerItemList::InitCurrentTexture() {
    for (SelectPlayerItem* card : playerItemList) card->ShowPicture();
}

void SelectPlayerItemList::DestroyPlayerItem() {
    for (SelectPlayerItem* card : playerItemList) eng::Destroy(&card->gameObject());
    playerItemList.clear();
}

void SelectPlayerItemList::ClickedNextTexture(int mode) {
    // A press during a move is dropped, so the index and the strip's position stay in step.
    if (canMove || !uiGrid) return;
    curMode = mode;
    targetPos = uiGrid->transform.localPosition;
    if (mode == MOVE_LEFT) {
        // At the last card the index goes from 30 to 31 and is put back to 30. The early return
        // leaves canMove false, so the strip stays put.
        if (++currentLeftNumber > kCards - 1) {
            currentLeftNumber = kCards - 1;
            return;
        }
        targetPos.x -= step;
    } else if (mode == MOVE_RIGHT) {
        if (--currentLeftNumber < 0) {
            currentLeftNumber = 0;
            return;
        }
        targetPos.x += step;
    } else {
        return;
    }
    canMove = true;
}

void SelectPlayerItemList::Update() {
    if (!canMove || !uiGrid) return;
    const float x = uiGrid->transform.localPosition.x;
    // Tested on the position before it is set, so a move takes two updates. Going left from 0, the
    // first finds 0 above -280 and places the strip there; the second finds it arrived and lets
    // presses in again.
    const bool arrived = curMode == MOVE_LEFT ? x <= targetPos.x : x >= targetPos.x;
    uiGrid->transform.localPosition = targetPos;
    if (arrived) canMove = false;
}

SelectPlayerItemList* SelectPlayerItemList::Build(eng::GameObject* parent) {
    eng::GameObject* o = MenuLook::Group(parent, "PlayerItemList");
    auto* list = o->AddComponent<SelectPlayerItemList>();
    // Cards further along stay out of sight on a screen wider than the reference box,
    // rather than showing cut off at its edge.
    o->AddComponent<eng::UiRectMask>()->size = {eng::UiCanvas::kReferenceWidth, eng::UiCanvas::kReferenceHeight};
    // The card in front, the one Next takes, stands in a frame of the highlight colour.
    MenuLook::Panel(o, "Chosen", {0.f, 0.f}, SelectPlayerItem::kSize + glm::vec2(16.f), MenuLook::kHighlight);
    list->uiGrid = MenuLook::Group(o, "Grid");
    // The player's own badge sits in the corner above the strip, clear of every card.
    MenuLook::Panel(o, "YouPanel", {-305.f, 205.f}, {170.f, 56.f}, MenuLook::kPanelLight);
    list->youTexture = MenuLook::Picture(o, "You", {-355.f, 205.f}, {44.f, 44.f}, nullptr);
    MenuLook::Label(o, "YouText", "You", {-285.f, 205.f}, {90.f, 40.f}, 24.f);
    return list;
}

void SelectPlayerItemList::ResetStatics() {
    AI_rand.fill(0);
    currentLeftNumber = 0;
}

static const bool kRegistered = eng::RegisterStaticReset(&SelectPlayerItemList::ResetStatics);

}  // namespace game
