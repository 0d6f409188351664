/*
 * Drives the match as a state machine: Update acts on currentGameState every frame, while the
 * timed sequences run as routines that change that state between their waits. The opening leads to
 * GAME_BEGIN_SERVE, which prepares the serve and passes to GAME_RUNNING within the same frame.
 * Once the state is GAME_OVER, a scored point goes through DoGameOverWork, which either returns to
 * GAME_BEGIN_SERVE or freezes time and shows the overlay. GAME_NULL is the idle state that keeps
 * Update from starting a routine again while it waits.
 */
#include "game/match/GameState.h"

#include <array>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameInning.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/match/MatchEvents.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"

namespace game {

int GameState::currentGameState = GameState::GAME_START;
int GameState::lastGameState = GameState::GAME_NULL;

// Any value outside 0 to 9 gives "UNKNOWN", so a stray int is harmless here.
std::string_view GameState::StateName(int value) {
    // Indexed by the enum's value, so the order must match gameState: 3 gives "GAME_RUNNING".
    static constexpr std::array<std::string_view, 10> kNames = {
        "GAME_START", "GAME_WAITING_SERVE", "GAME_BEGIN_SERVE",   "GAME_RUNNING", "GAME_PAUSE",
        "GAME_RESUME", "GAME_OVER",         "GAME_BEFORE_FINISH", "GAME_FINISH",  "GAME_NULL"};
    return value >= 0 && value < int(kNames.size()) ? kNames[value] : std::string_view{"UNKNOWN"};
}

// The event goes out before the assignments because it needs the outgoing state as well as the new
// one. Setting the same state twice makes lastGameState equal to currentGameState.
void GameState::SetGameState(int setGameState) {
    MatchEvents::MatchState(currentGameState, setGameState);
    lastGameState = currentGameState;
    currentGameState = setGameState;
}

// Assigns the state directly instead of through SetGameState, so lastGameState keeps its value.
void GameState::Awake() {
    MatchEvents::MatchState(currentGameState, GAME_START);
    currentGameState = GAME_START;
    GameLogic::inputEnable = false;
    MatchHooks::Call(MatchHooks::Get().clearAICapacityFlag);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_NULL);
}

void GameState::Update() {
    switch (currentGameState) {
        case GAME_START:
            StartRoutine("DoStartGameWork", DoStartGameWork());
            break;
        case GAME_WAITING_SERVE:
            // A touch and the button may both end in one frame; the state check in DoStopWalking
            // makes the second call do nothing.
            if (eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Ended) DoStopWalking();
            if (eng::Input::GetButtonUp("Play")) DoStopWalking();
            break;
        case GAME_BEGIN_SERVE:
            DoServeWork();
            SetGameState(GAME_RUNNING);
            break;
        case GAME_OVER:
            if (GameRule::currentGameMode == GameRule::TRANNING) {
                // Training scores nothing: play stays frozen, every frame, until the course moves on.
                GameRule::currentServeFailNum = 0;
                GameControl::gameOverSetPara();
            } else {
                StartRoutine("DoGameOverWork", DoGameOverWork());
            }
            break;
        case GAME_BEFORE_FINISH:
            GameControl::gameOverSetPara();
            SetGameState(GAME_FINISH);
            break;
        default:
            break;
    }
}

eng::Routine GameState::DoStartGameWork() {
    MatchHooks::Call(MatchHooks::Get().initAICapacity);
    GlobalDefine::Init();
    GameControl::InitGameParameter();
    if (gameCtrl) gameCtrl->LoadResources();
    if (MatchHooks::HasHud()) MatchHooks::Call(MatchHooks::Get().changeServeGUIPlace);
    // Update has no case for GAME_NULL, so the opening is not started again during the wait.
    // Without a tap the serve begins after 1 + 4 = 5 seconds.
    SetGameState(GAME_NULL);
    co_await eng::Wait{kOpeningWait};
    SetGameState(GAME_WAITING_SERVE);
    co_await eng::Wait{kWaitingServe};
    SetGameState(GAME_BEGIN_SERVE);
}

void GameState::DoStopWalking() {
    // The tap may come in the same frame as the change that ends the wait.
    if (currentGameState != GAME_WAITING_SERVE) return;
    eng::Input::TakeFrame();  // the tap skips the opening and does nothing else
    // Ends the opening routine, whose last step would otherwise set GAME_BEGIN_SERVE again in the
    // middle of the point.
    StopAllRoutines();
    MatchHooks::Call(MatchHooks::Get().stopMovers);
    MatchHooks::Call(MatchHooks::Get().cameraToInitPosition);
    SetGameState(GAME_BEGIN_SERVE);
}

void GameState::DoServeWork() {
    GameControl::ResetServePara();
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_GO_TO_YOUR_POSITION);
    MatchHooks::Call(MatchHooks::Get().cameraToInitPosition);
    // The score is not announced again when a serve is repeated after a fault. The flag is cleared
    // only after this test has read it.
    if (!MatchHooks::Ask(MatchHooks::Get().isServeFail, false)) ShowServeNotices();
    MatchHooks::Call(MatchHooks::Get().setServeFail, false);
}

// Points are plain counts here: 3-3 is deuce and 4-3 or 3-4 is advantage, except in a tie-break,
// where the same counts show the ordinary score. At 0-0 only the set and tie-break notices can
// appear.
void GameState::ShowServeNotices() {
    if (!MatchHooks::HasHud()) return;
    auto& hooks = MatchHooks::Get();
    const int p = GameInning::player_scores, a = GameInning::AI_player_scores;
    const bool tieBreak = GameRule::isSetDetermineVictory;
    if (p != 0 || a != 0) {
        int notice = MiddleNotice::SCORES;
        if (p == 3 && a == 3 && !tieBreak)
            notice = MiddleNotice::DEUCE;
        else if (((p == 3 && a == 4) || (p == 4 && a == 3)) && !tieBreak)
            notice = MiddleNotice::ADVANTAGE;
        MatchHooks::Call(hooks.showMiddle, notice);
    }
    // A set that starts at 4-4 is announced at 4-4 in games, any other at 0-0.
    const int setStart = GameData::readNumberOfGames() ? 4 : 0;
    const int gp = GameInning::PlayerWinSmallInningNum, ga = GameInning::AIPlayerWinSmallInningNum;
    if (p == 0 && a == 0 && gp == setStart && ga == setStart) MatchHooks::Call(hooks.showMiddle, int(MiddleNotice::SET));
    if (GameData::readIsTieBreak() && p == 0 && a == 0 && gp == 6 && ga == 6)
        MatchHooks::Call(hooks.showMiddle, int(MiddleNotice::TIEBREAK));
}

// The point is counted before the serve place is set and before the first wait, so everything
// after the waits sees the new score.
eng::Routine GameState::DoGameOverWork() {
    GameRule::currentServeFailNum = 0;
    GameControl::gameOverSetPara();
    GameRule::CountPlayerAndAIplayerScores();
    GameRule::SetServePlace();
    SetGameState(GAME_NULL);
    // Held across the waits and written back before the overlay is shown, so a change of mode in
    // between does not last.
    const int overlayMode = MatchHooks::Get().gameOverMode();

    co_await eng::Wait{kCelebrationDelay};
    const bool gameGoesOn = GameInning::player_scores != 0 || GameInning::AI_player_scores != 0;
    MatchHooks::Call(MatchHooks::Get().playCelebration, GameRule::fail_Player == GameRule::AI_PLAYER, gameGoesOn);

    co_await eng::Wait{kPointEndWait};
    // A score of 0-0 after counting means that the point closed a game; 1-0, for example, goes
    // straight on to the next serve.
    if (GameInning::player_scores == 0 && GameInning::AI_player_scores == 0) {
        eng::Time::SetTimeScale(0.f);
        MatchHooks::Get().setGameOverMode(overlayMode);
        MatchHooks::Call(MatchHooks::Get().showGameOver);
        SetGameState(GAME_NULL);
    } else {
        SetGameState(GAME_BEGIN_SERVE);
    }
}

// Writes both fields directly, so no state change is reported to MatchEvents.
void GameState::ResetStatics() {
    currentGameState = GAME_START;
    lastGameState = GAME_NULL;
}

static const bool kRegistered = eng::RegisterStaticReset(&GameState::ResetStatics);

}  // namespace game
