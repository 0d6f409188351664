#include "game/menus/RankingItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/menus/MenuLook.h"

namespace game {

void RankingItem::Set(int place, std::string_view shownName, int points) {
    if (Ranking) Ranking->text = std::to_string(place);
    if (name) name->text = std::string(shownName);
    if (scores) scores->text = std::to_string(points);
}

void RankingItem::SetArrow(int arrow) {
    arrow_ = arrow;
    if (!upDown) return;
    static constexpr const char* kArrows[3] = {"▲", "=", "▼"};
    static constexpr glm::vec4 kColors[3] = {{0.4f, 0.9f, 0.4f, 1.f}, {1.f, 1.f, 1.f, 1.f}, {1.f, 0.4f, 0.35f, 1.f}};
    const int a = arrow < 0 || arrow > 2 ? 1 : arrow;
    upDown->text = kArrows[a];
    upDown->color = kColors[a];
}

void RankingItem::ShowPlayer() {
    if (backgroundPlayer) backgroundPlayer->SetActiveRecursively(true);
    if (backgroundAI) backgroundAI->SetActiveRecursively(false);
}

void RankingItem::ShowAI() {
    if (backgroundPlayer) backgroundPlayer->SetActiveRecursively(false);
    if (backgroundAI) backgroundAI->SetActiveRecursively(true);
}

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
