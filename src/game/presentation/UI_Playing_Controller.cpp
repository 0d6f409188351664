/*
 * Picks the match scene's first screen from the current game mode, opens the overlay on request
 * and stores a tournament match when the application pauses. Awake publishes the instance and
 * clears the recorded result, which OnApplicationPause later consults to tell an ended match from
 * a running one.
 */
#include "game/presentation/UI_Playing_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/TourMatchSnapshot.h"
#include "game/presentation/MatchResult.h"
#include "game/presentation/UI_GameOver_UI_Creator.h"
#include "game/presentation/UI_Playing_Creator.h"

namespace game {

UI_Playing_Controller* UI_Playing_Controller::instance = nullptr;

namespace {

bool IsTournament(int mode) { return mode == GameRule::WT_1000 || mode == GameRule::GRAND_SLIM; }

}  // namespace

void UI_Playing_Controller::Awake() {
    instance = this;
    MatchResult::Forget();
}

void UI_Playing_Controller::OnDestroy() {
    // Another controller may have put itself here in its own Awake before this one is destroyed;
    // its pointer has to survive.
    if (instance == this) instance = nullptr;
}

void UI_Playing_Controller::Start() {
    gameObject().SetActive(true);
    const int mode = GameRule::currentGameMode;
    if (IsTournament(mode) || mode == GameRule::QUICK_PLAYER) {
        MatchHooks::Call(PresentationLinks::Get().hideTraining);
        if (uiPlaying) uiPlaying->Show(this);
    } else if (mode == GameRule::TRANNING) {
        if (uiPlaying) uiPlaying->Hide();
        MatchHooks::Call(PresentationLinks::Get().showTraining, *this);
    }
}

void UI_Playing_Controller::ShowGameOver() {
    gameObject().SetActive(true);
    if (uiGameOver) uiGameOver->Show(this);
}

void UI_Playing_Controller::SaveWorldTour() { TourMatchSnapshot::Write(TourMatchSnapshot::kKeepState, true); }

// The save state is set before the flush, so that the flush carries it. A
// match that has ended is in the career already: it is neither kept to be
// resumed nor undone.
void UI_Playing_Controller::OnApplicationPause(bool) {
    const int mode = GameRule::currentGameMode;
    const int t = GameData::readWorldTourMode();
    if (MatchResult::Ended()) {
        GameData::Save();
        return;
    }
    // With the game-over flag up, a tournament gets state -1 and no snapshot is written.
    if (GameRule::shouldShowGameOver) {
        if (IsTournament(mode)) GameData::saveWorldTourSaveState(t, -1);
    } else if (IsTournament(mode)) {
        GameData::saveWorldTourSaveState(t, 1);
        SaveWorldTour();
    } else if (mode == GameRule::TRANNING && IsTournament(GameRule::lastGameMode)) {
        // Training entered from a tournament still has that match to keep, so the last mode
        // decides here: state 0 instead of 1, with the same snapshot. Training from another mode
        // is merely flushed.
        GameData::saveWorldTourSaveState(t, 0);
        SaveWorldTour();
    }
    GameData::Save();
}

void UI_Playing_Controller::ResetStatics() { instance = nullptr; }

// The initialiser runs for its side effect; the constant exists so that the registration can
// happen at namespace scope.
static const bool kRegistered = eng::RegisterStaticReset(&UI_Playing_Controller::ResetStatics);

}  // namespace game
