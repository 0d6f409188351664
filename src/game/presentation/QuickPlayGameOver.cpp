/*
 * Fills the quick-match result panel from the match's static results when it is shown, and leads
 * from there to one of two menus. Both exits hide the panel and set the time scale before
 * MatchExit takes over.
 */
#include "game/presentation/QuickPlayGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Control.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/MatchResult.h"
#include "game/presentation/Playing_UI.h"
#include "game/presentation/WinnerPicture.h"

namespace game {
namespace {

void Set(eng::UiText* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// Lengths 1, 3 and 5 map to prize entries 0, 1 and 2. Any other length, such as 2, gives -1, which
// Show takes as a sign to leave the prize label untouched.
int QuickPlayGameOver::WinPrize(int quickPlayerSetNumber) {
    switch (quickPlayerSetNumber) {
        case 1: return GameRule::quickPlayAddMoney[0];
        case 3: return GameRule::quickPlayAddMoney[1];
        case 5: return GameRule::quickPlayAddMoney[2];
        default: return -1;
    }
}

void QuickPlayGameOver::Show() {
    // The recursive switch reaches the winner pictures too, so it comes before WinnerPicture::Show
    // picks between them.
    gameObject().SetActiveRecursively(true);
    WinnerPicture::Show(guiWhoWin, GameRule::lastWinner);
    MatchResult::Keep();  // paid as the match ended; the panel only shows it
    if (GameRule::lastWinner == GameRule::PLAYER) {
        const int prize = WinPrize(GameRule::quickPlayerSetNumber);
        if (prize >= 0) Set(earnedMoney, "+ " + GameRule::GetCoinString(prize));
    } else if (GameRule::lastWinner == GameRule::AI_PLAYER) {
        Set(earnedMoney, "+ 0");
    }
    const std::string opponent = Playing_UI::OpponentName();
    Set(scoresNameAI, opponent);
    Set(guiName_AI, opponent);
    // A quick match keeps its games in entry 0 of the set statistics: 3 and 2 read "3  :  2".
    Set(playerVSAIscores, std::to_string(GameInning::SetsStatistic_player[0]) + "  :  " +
                              std::to_string(GameInning::SetsStatistic_AI[0]));
    stats.Fill();
}

void QuickPlayGameOver::Hide() { gameObject().SetActiveRecursively(false); }

void QuickPlayGameOver::OnClick_Next() {
    Hide();
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    MatchExit::ToMenu(UI_Control::FIRST_UI_QUICK_PLAY);
}

void QuickPlayGameOver::OnClick_BacktoMain() {
    Hide();
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    MatchExit::ToMenu(UI_Control::FIRST_UI_MAIN_MENU);
}

}  // namespace game
