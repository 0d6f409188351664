/*
 * Shows the end screen of a tournament and leads back to the menu. Show stops time, fills the
 * texts from the round counters and GameRule's values, and then resets the game mode;
 * OnClick_BackToWorldTour restores the time scale and hides the screen again. Both work on the
 * static state of GameRule and Time, so the texts must be filled before the mode is reset.
 */
#include "game/presentation/AllGameOver.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Control.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/TournamentPrize.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/UI_Playing_Creator.h"

namespace game {
namespace {

struct RoundRow {
    int counter;
    const char* youAre;
    int points;
};

// This table starts at counter 1 while the Grand Slam one starts at 0, so rows are matched by
// their counter and not by index.
constexpr RoundRow kSeries1000[] = {{1, "You are in first round!", GameRule::scoresWTSixteenPlace},
                                    {2, "You are the quarter final!", GameRule::scoresWTEightPlace},
                                    {3, "You are the semi-final!", GameRule::scoresWTFourPlace},
                                    {4, "You are the runner-up!", GameRule::scoresWTSecondPlace},
                                    {5, "You are the champion!", GameRule::scoresWTChampionPlace}};
constexpr RoundRow kGrandSlam[] = {{0, "You are in first round!", GameRule::scoresGSThirtyTwoPlace},
                                   {1, "You are in second round!", GameRule::scoresGSSixteenPlace},
                                   {2, "You are the quarter final!", GameRule::scoresGSEightPlace},
                                   {3, "You are the semi-final!", GameRule::scoresGSFourPlace},
                                   {4, "You are the runner-up!", GameRule::scoresGSSecondPlace},
                                   {5, "You are the champion!", GameRule::scoresGSChampionPlace}};

void Activate(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Chooses the counter and table of the current mode and searches for the equal row. In other
// modes, or for a counter without a row such as 0 in the 1000 series, it returns false and leaves
// both outputs untouched.
bool AllGameOver::RoundTexts(std::string& youAre, int& points) {
    const bool grandSlam = GameRule::currentGameMode == GameRule::GRAND_SLIM;
    if (!grandSlam && GameRule::currentGameMode != GameRule::WT_1000) return false;
    const int counter = grandSlam ? GameRule::GSCurrentMatch : GameRule::WT1000CurrentMatch;
    const auto rows = grandSlam ? std::span<const RoundRow>(kGrandSlam) : std::span<const RoundRow>(kSeries1000);
    for (const RoundRow& row : rows) {
        if (row.counter != counter) continue;
        youAre = row.youAre;
        points = row.points;
        return true;
    }
    return false;
}

void AllGameOver::Show() {
    eng::Time::SetTimeScale(0.f);
    if (UI_Playing_Controller::instance && UI_Playing_Controller::instance->uiPlaying)
        UI_Playing_Controller::instance->uiPlaying->Hide();
    // Activating the whole tree also turns on both winArr objects, so they are switched off
    // afterwards. Only a Grand Slam turns one back on: the first at counter 5, the champion's row,
    // and the second otherwise.
    gameObject().SetActiveRecursively(true);
    Activate(winArr[0], false);
    Activate(winArr[1], false);
    if (GameRule::currentGameMode == GameRule::GRAND_SLIM) {
        const bool champion = GameRule::GSCurrentMatch == 5;
        Activate(winArr[0], champion);
        Activate(winArr[1], !champion);
        eng::Log::Info("GSCurrentMatch " + std::to_string(GameRule::GSCurrentMatch));
    }
    std::string youAre;
    int points = 0;
    // Without a matching row the two texts keep what they had.
    if (RoundTexts(youAre, points)) {
        if (textYouAre) textYouAre->text = youAre;
        if (textPointsEarned) textPointsEarned->text = std::string("+").append(std::to_string(points));
    }
    if (textPrizeMoney)
        textPrizeMoney->text = std::string("+").append(GameRule::GetCoinString(TournamentPrize::OfRoundReached()));
    if (textWorldRanking)
        textWorldRanking->text = std::string("rank ")
                                     .append(std::to_string(GameRule::playerBeforeMatchRanking))
                                     .append("+")
                                     .append(std::to_string(GameRule::playerAfterMatchRanking));
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(), -1);
    // This has to come after the texts, because RoundTexts and the Grand Slam branch read the
    // mode; from here on RoundTexts returns false.
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
}

void AllGameOver::OnClick_BackToWorldTour() {
    // Show left the scale at 0, so it is set back before the menu is opened.
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    MatchExit::ToMenu(UI_Control::FIRST_UI_WORLD_TOUR);
    gameObject().SetActiveRecursively(false);
}

}  // namespace game
