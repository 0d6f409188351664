/*
 * Copies the draw between the round table and a tournament's saved slots, along with the round and
 * the next opponent.
 */
#include "game/menus/TourRecord.h"

#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/menus/UI_TourInfo.h"

namespace game {

void TourRecord::Write(int n) {
    n = GameRule::CheckedTournament(n);
    GameData::saveWorldTourSaveCurrentMatchNumber(n, GameRule::CurrentMatchOf(n));
    GameData::saveWorldTourSaveAINumber(n, UI_TourInfo::playerVsAI[0][1]);
    auto& slots = GameData::worldTourSaveAIPLayers[n];
    for (int i = 0; i < GameRule::kDrawRows; ++i) {
        slots[i] = UI_TourInfo::playerVsAI[i][0];
        // The two columns lie one after the other: row i has its first identity at i and its
        // second at kDrawRows + i. LoadDraw relies on the same layout.
        slots[GameRule::kDrawRows + i] = UI_TourInfo::playerVsAI[i][1];
    }
    // The save call gets only the tournament number, so the slots must be filled before it.
    GameData::saveWorldTourSaveAIPlayers(n);
}

void TourRecord::LoadDraw(int n) {
    n = GameRule::CheckedTournament(n);
    GameData::readWorldTourSaveAIPlayers(n);
    const auto& slots = GameData::worldTourSaveAIPLayers[n];
    for (int i = 0; i < GameRule::kDrawRows; ++i) {
        UI_TourInfo::playerVsAI[i][0] = slots[i];
        UI_TourInfo::playerVsAI[i][1] = slots[GameRule::kDrawRows + i];
    }
}

bool TourRecord::AtFirstMatch() { return GameRule::GSCurrentMatch == 0 && GameRule::WT1000CurrentMatch == 1; }

}  // namespace game
