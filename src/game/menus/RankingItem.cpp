/*
 * Builds one ranking row and fills it on request. Build creates the labels and two backgrounds of
 * equal size; ShowPlayer and ShowAI then pick which background is seen, and Set and SetArrow write
 * the texts. Null widgets are skipped.
 */
#include "game/menus/RankingItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_Ranking.h"

namespace game {

void RankingItem::Set(int place, std::string_view shownName, int points) {
    if (Ranking) Ranking->text = std::to_string(place);
    if (name) name->text = std::string(shownName);
    if (scores) scores->text = std::to_string(points);
}

void RankingItem::SetArrow(int arrow) {
    // Stored before the label check and unclamped, so arrow() returns exactly what was passed in.
    arrow_ = arrow;
    if (!upDown) return;
    // Guards the table index: -1 or 5 shows the SAME picture, while 0 to 2 are used directly.
    const UI_Ranking::ArrowPicture& picture =
        UI_Ranking::upDownTexture[static_cast<size_t>(arrow < 0 || arrow > 2 ? int{UI_Ranking::SAME} : arrow)];
    upDown->text = std::string(picture.glyph);
    upDown->color = picture.color;
}

void RankingItem::ShowPlayer() {
    if (backgroundPlayer) backgroundPlayer->SetActiveRecursively(true);
    if (backgroundAI) backgroundAI->SetActiveRecursively(false);
}

void RankingItem::ShowAI() {
    if (backgroundPlayer) backgroundPlayer->SetActiveRecursively(false);
    if (backgroundAI) backgroundAI->SetActiveRecursively(true);
}

// Both backgrounds start out active, so call ShowPlayer or ShowAI after building. Columns are
// centred offsets within the 370-wide row: the name at -40, 180 wide, spans -130 to 50, where the
// scores begin.
RankingItem* RankingItem::Build(eng::GameObject* parent, int row, glm::vec2 at) {
    eng::GameObject* o = MenuLook::Group(parent, "Row" + std::to_string(row), at);
    auto* item = o->AddComponent<RankingItem>();
    item->backgroundPlayer =
        &MenuLook::Panel(o, "BackgroundPlayer", {0.f, 0.f}, {370.f, 21.f}, MenuLook::kAccent)->gameObject();
    item->backgroundAI =
        &MenuLook::Panel(o, "BackgroundAI", {0.f, 0.f}, {370.f, 21.f}, MenuLook::kPanelLight)->gameObject();
    item->Ranking = MenuLook::Label(o, "Ranking", "", {-160.f, 0.f}, {40.f, 21.f}, 16.f);
    item->name = MenuLook::Label(o, "Name", "", {-40.f, 0.f}, {180.f, 21.f}, 16.f);
    item->scores = MenuLook::Label(o, "Scores", "", {100.f, 0.f}, {100.f, 21.f}, 16.f);
    item->upDown = MenuLook::Label(o, "UpDown", "=", {165.f, 0.f}, {30.f, 21.f}, 16.f);
    return item;
}

}  // namespace game
