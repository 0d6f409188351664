#include "game/presentation/MatchResult.h"

#include "engine/core/StaticReset.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/menus/TourRecord.h"
#include "game/menus/UI_TourInfo.h"
#include "game/presentation/QuickPlayGameOver.h"
#include "game/presentation/TournamentPrize.h"

namespace game {

bool MatchResult::kept = false;

void MatchResult::Keep() {
    if (kept) return;
    kept = true;
    const int mode = GameRule::currentGameMode;
    if (mode == GameRule::QUICK_PLAYER) {
        const int prize = QuickPlayGameOver::WinPrize(GameRule::quickPlayerSetNumber);
        if (GameRule::lastWinner == GameRule::PLAYER && prize >= 0) TournamentPrize::Pay(prize);
        return;
    }
    if (mode != GameRule::WT_1000 && mode != GameRule::GRAND_SLIM) return;
    const int t = GameData::readWorldTourMode();
    if (GameRule::shouldShowGameOver) {
        // The run is over before the prize is paid: paying flushes, and that
        // write must not leave a paid run still entered.
        GameData::saveWorldTourSaveState(t, -1);
        TournamentPrize::Pay(TournamentPrize::OfRoundReached());
    } else {
        // The round counter has moved on; the draw moves with it, so the
        // record never pairs the next round with the last round's draw.
        UI_TourInfo::DrawRound(GameData::readChooseWhichPlayer());
        GameData::saveWorldTourSaveState(t, 0);
        TourRecord::Write(t);
    }
    GameData::Save();
}

bool MatchResult::Ended() { return kept; }

void MatchResult::Forget() { kept = false; }

void MatchResult::ResetStatics() { kept = false; }

static const bool kRegistered = eng::RegisterStaticReset(&MatchResult::ResetStatics);

}  // namespace game
