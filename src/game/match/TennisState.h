/*
 * Declares the rally state, the two serve sub-states and the setters that move each current value
 * into its previous one. The values are plain ints shared by the whole match, and a setter accepts
 * any number without checking that the change makes sense.
 */
#pragma once
#include <string_view>

namespace game {

// The rally state of the running point and the serve sub-states of both
// sides. Changed only through the setters, which keep the previous value.
struct TennisState {
    // The numbers index the name table behind StateName, so a state added or moved here needs the
    // same change there.
    enum state : int {
        TENNIS_STATE_GO_TO_YOUR_POSITION = 0,
        TENNIS_STATE_PLAYER_HAS_NOT_SERVE,
        TENNIS_STATE_PLAYER_IS_SERVING,
        TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE,
        TENNIS_STATE_AIPLAYER_IS_SERVING,
        TENNIS_STATE_PLAYER_HAS_SERVE,
        TENNIS_STATE_AIPLAYER_HAS_SERVE,
        TENNIS_STATE_PLAYER_HAS_THROW,
        TENNIS_STATE_IS_RUNNING_TO_AI,
        TENNIS_STATE_IS_RUNNING_TO_ME,
        TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE,
        // The idle value is 11, not 0: a zeroed rally state would mean
        // TENNIS_STATE_GO_TO_YOUR_POSITION. In the serve enumerations below, the null value is 0.
        TENNIS_STATE_NULL,
        TENNIS_STATE_GAME_OVER,
    };
    enum playerServeState : int {
        SERVE_STATE_NULL = 0,
        SERVE_STATE_IDLE,
        SERVE_STATE_KEEPTHROWPOSE,
        SERVE_STATE_FINISH_SERVE,
        SERVE_STATE_NOT_FAIL,
    };
    enum AIplayerServeState : int {
        AI_SERVE_STATE_NULL = 0,
        AI_SERVE_STATE_IDLE,
        AI_SERVE_STATE_KEEPTHROWPOSE,
        AI_SERVE_STATE_FINISH_SERVE,
        AI_SERVE_STATE_NOT_FAIL,
    };

    static int currentState, lastCurrentState;
    static int serve_state, last_serve_state;
    static int AI_serve_state, AI_last_serve_state;

    static void SetCurrentState(int curState);
    static void SetPlayerServeState(int serState);
    static void SetAIPlayerServeState(int AIserState);
    // Ends the rally during play and reports the change as an event; ResetStatics restores the
    // starting values without one.
    static void resetTennisState();

    static std::string_view StateName(int value);
    static void ResetStatics();

    TennisState() = delete;
};

}  // namespace game
