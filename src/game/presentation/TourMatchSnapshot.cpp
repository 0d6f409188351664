#include "game/presentation/TourMatchSnapshot.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/match/TourScoreRecord.h"
#include "game/presentation/PresentationLinks.h"

namespace game {
namespace {

constexpr int kRows = TourSnapshotData::kDrawEntries / 2;

int DrawEntry(int row, int column) { return MatchHooks::Ask(MatchHooks::Get().drawEntry, -1, row, column); }

// The rows still to be played in tournament t's round: 16 in a Grand Slam's
// first round (0), 8 in a 1000 event's (1), half as many each round after, 1
// in a final. Rows past them hold entrants already out.
int LiveRows(int t) {
    const bool thousand = GameRule::WorldTourMode[static_cast<size_t>(GameRule::CheckedTournament(t))];
    const int first = thousand ? 1 : 0;
    const int played = std::clamp(GameRule::CurrentMatchOf(t) - first, 0, 4);
    return std::max((thousand ? 8 : 16) >> played, 1);
}

// Only an opponent still in this round takes the player's match, so nobody
// is in the draw twice; row 0 keeps the opponent.
void SwapOpponent(int t) {
    const int a = eng::Random::Range(0, std::min(kRows, LiveRows(t)));
    const int mine = DrawEntry(0, 1), theirs = DrawEntry(a, 1);
    if (mine < 0 || theirs < 0) return;  // no draw in memory to change
    MatchHooks::Call(PresentationLinks::Get().setDrawEntry, 0, 1, theirs);
    MatchHooks::Call(PresentationLinks::Get().setDrawEntry, a, 1, mine);
    GameData::saveCurrentAIDressNumber(DrawEntry(0, 1));
}

// The saved draw row takes the draw in memory; entries it does not know stay.
void CopyDraw(int t) {
    auto& row = GameData::worldTourSaveAIPLayers[static_cast<size_t>(t)];
    for (int i = 0; i < kRows; ++i) {
        for (int column = 0; column < 2; ++column) {
            const int entry = DrawEntry(i, column);
            if (entry >= 0) row[static_cast<size_t>(column * kRows + i)] = entry;
        }
    }
}

}  // namespace

bool TourMatchSnapshot::NotStarted() {
    const int start = GameData::readNumberOfGames() ? 4 : 0;
    return GameInning::PlayerWinBigInningNum == 0 && GameInning::AIPlayerWinBigInningNum == 0 &&
           GameInning::player_scores == 0 && GameInning::AI_player_scores == 0 &&
           GameInning::PlayerWinSmallInningNum == start && GameInning::AIPlayerWinSmallInningNum == start;
}

void TourMatchSnapshot::Write(int saveState, bool changeOpponent) {
    const int t = GameData::readWorldTourMode();
    GameData::saveWorldTourSaveGameOption(t);
    if (saveState != kKeepState) GameData::saveWorldTourSaveState(t, saveState);
    if (changeOpponent && NotStarted()) SwapOpponent(t);
    TourScoreRecord::SaveScore(t);
    const int opponent = DrawEntry(0, 1);
    if (opponent >= 0) GameData::saveWorldTourSaveAINumber(t, opponent);
    CopyDraw(t);
    GameData::saveWorldTourSaveAIPlayers(t);
    TourScoreRecord::SaveServerAndStatistics(t);
    // A snapshot taken as the application goes to the background must reach
    // the file: the process may be killed before any later flush.
    GameData::Save();
}

}  // namespace game
