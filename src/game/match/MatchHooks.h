#pragma once
#include <functional>
#include <utility>

#include "game/services/AudioName.h"

namespace game {

class GameLogic;

// The match core's calls into the HUD, the overlays, the players, the camera,
// the opponent model, the ball and court, the sound and the menus. Each owner
// fills in its entries when its code registers; an empty entry does nothing
// (or answers the stated default), so the match runs headless without them.
struct MatchHooks {
    // Match HUD; every call is made only when hudExists() (default false).
    std::function<bool()> hudExists;
    std::function<void()> changeServeGUIPlace;
    std::function<void(int middleNotice)> showMiddle;   // a MiddleNotice value
    std::function<void(int breakPoint)> showBreakPoint;  // a BreakPointNotice value
    std::function<void()> showVSscores;
    std::function<void()> showLateHit;  // hit_occasion := LATE, then shown
    std::function<void(int hitOccasion)> showHitOccasion;  // hit_occasion := that verdict, then shown
    std::function<void()> showTopspin;
    std::function<void()> showBallSpeed;

    // Overlays: the mode the next overlay opens in, and opening it.
    std::function<void(int mode)> setGameOverMode;  // a GameOverMode value
    std::function<int()> gameOverMode;              // default: the last mode set here
    std::function<void()> showGameOver;
    std::function<void()> destroyGameOverOverlay;
    // The match has ended: its result goes into the saved career at once.
    std::function<void()> keepMatchResult;

    // Players, animation and camera.
    std::function<void(bool value)> setAnimationTriggers;
    // The winner of the point celebrates; gameGoesOn is false when a game was just won.
    std::function<void(bool playerWon, bool gameGoesOn)> playCelebration;
    std::function<void()> stopMovers;       // opponent's mover, then the player's
    std::function<void()> clearRunModes;    // run modes, move states, current hit methods
    std::function<void()> resetStandPositions;
    std::function<void()> cameraToInitPosition;
    std::function<void()> cameraFollowPlayer;
    std::function<void()> startTrainingServeStep;  // the training course's toss step, after the last one
    std::function<void()> playTossAnimation;    // the player starts the toss
    std::function<void()> playAITossAnimation;  // the opponent starts the toss
    std::function<void()> playAIBeginHitAnimation;

    // Opponent model.
    std::function<void()> clearAICapacityFlag;  // the capacities are read again at match start
    std::function<void()> initAICapacity;
    std::function<void()> changeDifficultyForPhone;
    std::function<void()> drawPointParameters;  // the opponent's draws for a new point
    std::function<void()> clearOutCounts;

    // Ball and court.
    std::function<void(bool enabled)> setFloorJudging;
    std::function<void()> clearSideContacts;            // both "bounced on this side" flags
    std::function<void(bool towardsPlayer)> handOverBall;  // net colliders and that side's contact flag
    std::function<bool()> isServeFail;                  // default false
    std::function<void(bool value)> setServeFail;
    std::function<void()> clearFlyPattern;  // the ball's hit method := HIT_NULL
    std::function<void()> clearTrail;
    std::function<void()> stopBall;          // velocity := 0 before the toss
    std::function<void()> setPlayerBestHitTime;  // timing from where the ball is at release
    std::function<bool()> ballIsPastPlayer;      // the lateness test; default false

    // Rally routines, started on the rally component.
    std::function<void(GameLogic&)> startWalkToServePlaces;
    std::function<void(GameLogic&, float delay)> startPlayerToss;
    std::function<void(GameLogic&, float deltatime)> startPlayerServeStrike;
    std::function<void(GameLogic&, float delay)> startAIToss;
    std::function<void(GameLogic&, float delay, float deltatime)> startAIServeStrike;
    std::function<void(GameLogic&)> playerStrokeTrigger;
    std::function<void(GameLogic&)> aiStrokeTrigger;

    // Sound; by default the match's sound component, when there is one.
    std::function<void(AudioName clip)> playSound;
    std::function<void()> stopAllSounds;

    // Scene assembly and leaving the match.
    std::function<void()> loadResources;
    // The static references to match objects held by the HUD, the camera, the
    // players and their animation, cleared when the match is left.
    std::function<void()> clearSceneReferences;
    std::function<void(int loadScene)> setLoadScene;  // UI_Loading.currentLoadScene
    std::function<int(int row, int column)> drawEntry;  // the World Tour draw; -1 when none

    static MatchHooks& Get();
    static void ResetStatics();

    template <class F, class... Args>
    static void Call(const F& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
    template <class R, class... Args>
    static R Ask(const std::function<R(Args...)>& fn, R fallback, Args... args) {
        return fn ? fn(args...) : fallback;
    }
    static bool HasHud();
};

// Member values of the enumerations the hooks pass, numbered as the HUD and
// the overlays number them.
struct MiddleNotice {
    enum : int { NULL_NOTICE = 0, ACE, DOUBLE, FAULT, DEUCE, SCORES, OUT, ADVANTAGE, SET, TIEBREAK };
};
struct BreakPointNotice {
    enum : int { ONE_BREAK_POINT = 0, TWO_BREAK_POINT, ONE_SET_POINT, TWO_SET_POINT, ONE_MATCH_POINT, TWO_MATCH_POINT };
};
struct GameOverMode {
    enum : int { SINGLE_GAME_OVER = 0, GAME_OVER = 1, GAME_PAUSE = 2, ALL_GAME_OVER = 3, NULL_MODE = 4 };
};

}  // namespace game
