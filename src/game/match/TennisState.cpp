/*
 * Keeps the rally state and both serve sub-states as static values, each with the value before it.
 * A rally change is written to the engine log and reported to MatchEvents before it is stored,
 * while serve changes are stored silently.
 */
#include "game/match/TennisState.h"

#include <array>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/match/MatchEvents.h"

namespace game {

int TennisState::currentState = TennisState::TENNIS_STATE_NULL;
int TennisState::lastCurrentState = TennisState::TENNIS_STATE_NULL;
int TennisState::serve_state = TennisState::SERVE_STATE_NULL;
int TennisState::last_serve_state = TennisState::SERVE_STATE_NULL;
int TennisState::AI_serve_state = TennisState::AI_SERVE_STATE_NULL;
int TennisState::AI_last_serve_state = TennisState::AI_SERVE_STATE_NULL;

// The names stand in the order of the state enumeration, so 11 gives TENNIS_STATE_NULL and 12
// gives TENNIS_STATE_GAME_OVER; -1 or 13 gives UNKNOWN.
std::string_view TennisState::StateName(int value) {
    static constexpr std::array<std::string_view, 13> kNames = {
        "TENNIS_STATE_GO_TO_YOUR_POSITION",     "TENNIS_STATE_PLAYER_HAS_NOT_SERVE",
        "TENNIS_STATE_PLAYER_IS_SERVING",       "TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE",
        "TENNIS_STATE_AIPLAYER_IS_SERVING",     "TENNIS_STATE_PLAYER_HAS_SERVE",
        "TENNIS_STATE_AIPLAYER_HAS_SERVE",      "TENNIS_STATE_PLAYER_HAS_THROW",
        "TENNIS_STATE_IS_RUNNING_TO_AI",        "TENNIS_STATE_IS_RUNNING_TO_ME",
        "TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE", "TENNIS_STATE_NULL",
        "TENNIS_STATE_GAME_OVER"};
    return value >= 0 && value < int(kNames.size()) ? kNames[value] : std::string_view{"UNKNOWN"};
}

void TennisState::SetCurrentState(int curState) {
    // The on-screen debug log listens to the engine log.
    char line[80];
    const std::string_view name = StateName(curState);
    // The precision argument bounds the copy by the view's length, since a view need not end in a
    // null. In UTF-8 the prefix takes 12 bytes and the longest name 39, so the text fits the
    // buffer.
    std::snprintf(line, sizeof line, "设置状态%.*s", int(name.size()), name.data());
    eng::Log::Info(line);
    // Must come before the assignments, because currentState is still the old state here. Setting
    // the same state again writes no event but does make lastCurrentState equal to currentState.
    MatchEvents::RallyState(currentState, curState);
    lastCurrentState = currentState;
    currentState = curState;
}

void TennisState::SetPlayerServeState(int serState) {
    last_serve_state = serve_state;
    serve_state = serState;
}

void TennisState::SetAIPlayerServeState(int AIserState) {
    AI_last_serve_state = AI_serve_state;
    AI_serve_state = AIserState;
}

void TennisState::resetTennisState() {
    MatchEvents::RallyState(currentState, TENNIS_STATE_NULL);
    lastCurrentState = currentState = TENNIS_STATE_NULL;
    // Going through the setters keeps the sub-state that was just left: a serve_state of 3 becomes
    // 0 and last_serve_state becomes 3. The rally state above loses its previous value instead.
    SetPlayerServeState(SERVE_STATE_NULL);
    SetAIPlayerServeState(AI_SERVE_STATE_NULL);
}

// Unlike resetTennisState, this clears the previous values too and reports no event.
void TennisState::ResetStatics() {
    currentState = lastCurrentState = TENNIS_STATE_NULL;
    serve_state = last_serve_state = SERVE_STATE_NULL;
    AI_serve_state = AI_last_serve_state = AI_SERVE_STATE_NULL;
}

static const bool kRegistered = eng::RegisterStaticReset(&TennisState::ResetStatics);

}  // namespace game
