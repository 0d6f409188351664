/*
 * Fills the 32-row ranking table from the saved game data each time it is shown. Build makes the
 * rows once and CreateRankingItem rewrites them in place, so showing the table again creates no
 * objects. Back hides the table and returns to the set screen through its creator.
 */
#include "game/menus/UI_Ranking.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLook.h"
#include "game/menus/RankingItem.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/players/AIPlayerInfo.h"

namespace game {

void UI_Ranking::Show() {
    gameObject().SetActiveRecursively(true);
    CreateRankingItem();
}

void UI_Ranking::Hide() { gameObject().SetActiveRecursively(false); }

void UI_Ranking::OnClick_bcak() {
    Hide();
    if (uiChooseSet) uiChooseSet->Show();
}

// Works in two passes. The first goes by place and writes number, name and points; the second goes
// through the stored places and sets the arrow on the row each one names.
void UI_Ranking::CreateRankingItem() {
    const auto& ranking = GameData::readWorldRanking();
    const auto& scores = GameData::readAICurrentScores();
    const auto& places = GameData::readRankingScores();
    const auto& before = GameData::readScoresRankingBefore();
    const int player = GameData::readChooseWhichPlayer();
    const bool boy = GameData::readIsBoyPlaying();
    for (int k = 0; k < kRows; ++k) {
        RankingItem* row = rankingItemList[k];
        if (!row) continue;
        // The id indexes the name and score tables below, so it goes through CheckedSlot before
        // any use.
        const int id = AIPlayerInfo::CheckedSlot(ranking[k]);
        const bool isPlayer = id == player;
        const std::string name(boy ? AIPlayerInfo::AI_Man_Name[id] : AIPlayerInfo::AI_Girl_Name[id]);
        row->Set(k + 1, isPlayer ? "You" : name, scores[id]);
        isPlayer ? row->ShowPlayer() : row->ShowAI();
    }
    // places and before are read at the same index, and the current place picks the row. If two
    // entries held the same place, the later one would decide the arrow.
    for (int i = 0; i < kRows; ++i) {
        const int now = places[i];
        if (now < 1 || now > kRows || !rankingItemList[now - 1]) continue;  // a damaged place names no row
        // No snapshot yet (no place before) reads as unchanged, not as a fall of every row.
        const int was = before[i] >= 1 && before[i] <= kRows ? before[i] : now;
        // A smaller place is a better one: from 7 to 3 gives UP, from 3 to 7 gives DOWN.
        rankingItemList[now - 1]->SetArrow(now < was ? UP : now == was ? SAME : DOWN);
    }
}

UI_Ranking* UI_Ranking::Build(eng::GameObject* parent) {
    eng::GameObject* screen = MenuLook::Group(parent, "Ranking");
    auto* table = screen->AddComponent<UI_Ranking>();
    // The title, two columns of sixteen rows and the back button, all inside the panel.
    MenuLook::Panel(screen, "Panel", {0.f, 0.f}, {780.f, 468.f});
    MenuLook::Label(screen, "Title", "Ranking", {0.f, 210.f}, {400.f, 30.f}, 28.f);
    for (int k = 0; k < kRows; ++k) {
        // Rows 0 to 15 fill the left column and 16 to 31 the right. Row 17 lands at x 195, y 178 -
        // 22 = 156; the last row of a column is at 178 - 330 = -152.
        const glm::vec2 at{k < 16 ? -195.f : 195.f, 178.f - (k % 16) * 22.f};
        table->rankingItemList[k] = RankingItem::Build(screen, k, at);
    }
    MenuLook::Button(
        screen, "Back", "Back", {0.f, -196.f}, {170.f, 46.f}, [table] { table->OnClick_bcak(); },
        MenuLook::kPanelLight);
    return table;
}

void UI_Ranking::ResetStatics() { currentRunObject = NULL_RUN; }

// The value itself is unused; its initialiser registers the reset during static initialisation.
static const bool kRegistered = eng::RegisterStaticReset(&UI_Ranking::ResetStatics);

}  // namespace game
