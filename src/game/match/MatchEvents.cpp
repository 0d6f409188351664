/*
 * Turns changes of match state, rally state and score into event log lines. Nothing is built while
 * the log is off. A scored point and the end of the match share one score block, read from the
 * static counters of GameInning and GameRule at the moment of the call, so those counters must
 * already hold the score to be reported. The normal end and a retirement run through one function
 * and differ in the winner and in whether the running set is listed.
 */
#include "game/match/MatchEvents.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/EventLog.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/TennisState.h"

namespace game {
namespace {

std::string_view SideName(int side) { return side == GameRule::AI_PLAYER ? "AI_PLAYER" : "PLAYER"; }

// The table follows the order of BreakPointNotice, so 0 gives ONE_BREAK_POINT and 5 gives
// TWO_MATCH_POINT. A value outside 0 to 5 gives an empty name instead of reading past the table.
std::string_view NoticeName(int notice) {
    static constexpr std::array<std::string_view, 6> kNames = {"ONE_BREAK_POINT", "TWO_BREAK_POINT", "ONE_SET_POINT",
                                                               "TWO_SET_POINT",   "ONE_MATCH_POINT", "TWO_MATCH_POINT"};
    return notice >= 0 && notice < int(kNames.size()) ? kNames[notice] : std::string_view{};
}

// "6-4 3-6 2-1": the games of every finished set, then of the running one once
// a game of it is played (a set may start at 4-4; one not begun is no score).
std::string SetScores(bool withRunningSet) {
    std::string text;
    auto add = [&text](int p, int a) {
        if (!text.empty()) text += ' ';
        text += std::to_string(p) + '-' + std::to_string(a);
    };
    // The clamp keeps the loop inside the per-set arrays: a negative set number lists no set, and
    // one above SETS_LARGEST_NUMBER lists no more than that many.
    const int done = std::min(std::max(GameInning::currentSetsNumber, 0), GameInning::SETS_LARGEST_NUMBER);
    for (int i = 0; i < done; ++i) add(GameInning::SetsStatistic_player[i], GameInning::SetsStatistic_AI[i]);
    // With a start of 4, a running 4-4 is left out while 5-4 is added.
    const int start = GameRule::SetStartGames();
    if (withRunningSet && done < GameInning::SETS_LARGEST_NUMBER &&
        (GameInning::PlayerWinSmallInningNum != start || GameInning::AIPlayerWinSmallInningNum != start))
        add(GameInning::PlayerWinSmallInningNum, GameInning::AIPlayerWinSmallInningNum);
    return text;
}

void AddScore(eng::EventLog::Line& line, bool withRunningSet) {
    line.Int("player_points", GameInning::player_scores)
        .Int("ai_points", GameInning::AI_player_scores)
        .Int("player_games", GameInning::PlayerWinSmallInningNum)
        .Int("ai_games", GameInning::AIPlayerWinSmallInningNum)
        .Int("player_sets", GameInning::PlayerWinBigInningNum)
        .Int("ai_sets", GameInning::AIPlayerWinBigInningNum)
        .Bool("tiebreak", GameRule::isSetDetermineVictory)
        .Str("sets", SetScores(withRunningSet));
}

}  // namespace

void MatchEvents::MatchState(int from, int to) {
    if (from == to || !eng::EventLog::enabled()) return;
    eng::EventLog::Emit("match_state").Str("from", GameState::StateName(from)).Str("to", GameState::StateName(to));
}

void MatchEvents::RallyState(int from, int to) {
    if (from == to || !eng::EventLog::enabled()) return;
    eng::EventLog::Emit("rally_state").Str("from", TennisState::StateName(from)).Str("to", TennisState::StateName(to));
}

void MatchEvents::Point(int loser, int notice) {
    if (!eng::EventLog::enabled()) return;
    auto line = eng::EventLog::Emit("point");
    line.Str("loser", SideName(loser));
    AddScore(line, true);
    // A negative notice leaves the field out of the line.
    if (notice >= 0) line.Str("notice", NoticeName(notice));
}

void MatchEvents::MatchEnd() { EndLine(GameRule::lastWinner, false); }

void MatchEvents::Retired() { EndLine(GameRule::AI_PLAYER, true); }

// A normal end lists finished sets only, so games still in the counters do not appear as one more
// set; player_games and ai_games report them either way.
void MatchEvents::EndLine(int winner, bool retired) {
    if (!eng::EventLog::enabled()) return;
    auto line = eng::EventLog::Emit("match_end");
    line.Str("winner", SideName(winner));
    // A retirement leaves the running set unfinished: its games stand in the score.
    AddScore(line, retired);
    if (retired) line.Bool("retired", true);
    line.Int("player_first_serves", GameInning::firstServeSum_player)
        .Int("player_first_serves_in", GameInning::firstServeSuccess_player)
        .Int("ai_first_serves", GameInning::firstServeSum_AI)
        .Int("ai_first_serves_in", GameInning::firstServeSuccess_AI);
}

}  // namespace game
