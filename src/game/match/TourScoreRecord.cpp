/*
 * Moves the running match's score between the static counters of GameInning and GameRule and the
 * tournament's saved values in GameData. Saving writes each group of values and flushes once at
 * the end; restoring runs only while the saved state is 1 and then sets it to 0, so one snapshot
 * is resumed once. The statistics go through two tables that pair each counter with its saved
 * list, and both directions walk the same tables. Methods whose names begin with reset load saved
 * values into the counters; they do not clear them.
 */
#include "game/match/TourScoreRecord.h"

#include <array>

#include "game/data/GameData.h"
#include "game/data/SavedValues.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"

namespace game {
namespace {

using T = TourSnapshotData;

// Each match statistic of GameInning with the saved list it is kept in.
template <class V>
struct Statistic {
    // Points at the live counter itself, so a save reads its present value and a load writes
    // straight into it.
    V* inning;
    // The saved list has one element for each tournament.
    std::array<V, T::kTournaments>* saved;
};
// A statistic added to this table is both saved and loaded without further code. A pair that joins
// the wrong sides would still compile, since all the entries have the same type.
const std::array<Statistic<int>, 14> kIntStatistics = {{
    {&GameInning::firstServeSum_player, &T::firstServeSum_player},
    {&GameInning::firstServeSuccess_player, &T::firstServeSuccess_player},
    {&GameInning::firstServeSum_AI, &T::firstServeSum_AI},
    {&GameInning::firstServeSuccess_AI, &T::firstServeSuccess_AI},
    {&GameInning::aces_player, &T::aces_player},
    {&GameInning::aces_AI, &T::aces_AI},
    {&GameInning::winners_player, &T::winners_player},
    {&GameInning::winners_AI, &T::winners_AI},
    {&GameInning::BreakPointsSum_player, &T::BreakPointsSum_player},
    {&GameInning::BreakPointsSuccess_player, &T::BreakPointsSuccess_player},
    {&GameInning::BreakPointsSum_AI, &T::BreakPointsSum_AI},
    {&GameInning::BreakPointsSuccess_AI, &T::BreakPointsSuccess_AI},
    {&GameInning::TotalPointWon_player, &T::TotalPointWon_player},
    {&GameInning::TotalPointWon_AI, &T::TotalPointWon_AI},
}};
const std::array<Statistic<float>, 2> kFloatStatistics = {{
    {&GameInning::serveFastest_player, &T::serveFastest_player},
    {&GameInning::serveFastest_AI, &T::serveFastest_AI},
}};

}  // namespace

void TourScoreRecord::SaveScore(int t) {
    if (!T::IsTournament(t)) return;
    GameData::saveWorldTourSaveScoresAI(t, GameInning::AI_player_scores);
    GameData::saveWorldTourSaveScoresPlayer(t, GameInning::player_scores);
    GameData::saveWorldTourSaveBigInningAI(t, GameInning::AIPlayerWinBigInningNum);
    GameData::saveWorldTourSaveBigInningPlayer(t, GameInning::PlayerWinBigInningNum);
    GameData::saveWorldTourSaveSmallInningAI(t, GameInning::AIPlayerWinSmallInningNum);
    GameData::saveWorldTourSaveSmallInningPlayer(t, GameInning::PlayerWinSmallInningNum);
    GameData::saveWorldTourSaveCurrentMatchNumber(t, GameRule::CurrentMatchOf(t));
}

void TourScoreRecord::SaveServerAndStatistics(int t) {
    // The server is stored as 1 for the player and -1 for the opponent; restoring treats 1 or more
    // as the player and anything else, 0 included, as the opponent.
    GameData::saveWorldTourSaveAIPlayerServer(t, GameRule::serve_player == GameRule::PLAYER ? 1 : -1);
    saveWorldTourSaveStatists(t);
    saveWorldTourStatistInfo(t);
    saveWorldTourSaveIsSetDetermineVictory(t);
}

void TourScoreRecord::saveWorldTourSaveStatists(int t) {
    GameData::saveWorldTourSaveSetsNumber(t, GameInning::currentSetsNumber);
    // All kSets entries are written, including sets not yet played, so games from an earlier
    // snapshot do not linger. The opponent's games are passed first, and swapping two ints would
    // go unnoticed.
    for (int s = 0; s < T::kSets; ++s)
        GameData::saveWorldTourSaveSetGames(t, s, GameInning::SetsStatistic_AI[s], GameInning::SetsStatistic_player[s]);
}

// Loads the set number and the games of each set back into GameInning, the reverse of
// saveWorldTourSaveStatists.
void TourScoreRecord::resetWorldTourSaveStatists(int t) {
    if (!T::IsTournament(t)) return;
    GameInning::currentSetsNumber = GameData::readWorldTourSaveSetsNumber(t);
    for (int s = 0; s < T::kSets; ++s) {
        GameInning::SetsStatistic_AI[s] = GameData::readWorldTourSaveAISetGames(t, s);
        GameInning::SetsStatistic_player[s] = GameData::readWorldTourSavePlayerSetGames(t, s);
    }
}

void TourScoreRecord::saveWorldTourSaveIsSetDetermineVictory(int t) {
    GameData::saveWorldTourSaveTieBreakRunning(t, GameRule::isSetDetermineVictory);
}

void TourScoreRecord::readWorldTourSaveIsSetDetermineVictory(int t) {
    // For a t that is no tournament the flag in memory stays as it is.
    if (T::IsTournament(t)) GameRule::isSetDetermineVictory = GameData::readWorldTourSaveTieBreakRunning(t);
}

void TourScoreRecord::saveWorldTourStatistInfo(int t) {
    for (const auto& s : kIntStatistics) GameData::saveWorldTourStatistic(t, *s.saved, *s.inning);
    for (const auto& s : kFloatStatistics) GameData::saveWorldTourStatistic(t, *s.saved, *s.inning);
}

void TourScoreRecord::ResetWorldTourStatistInfo(int t) {
    if (!T::IsTournament(t)) return;
    for (const auto& s : kIntStatistics) *s.inning = GameData::readWorldTourStatistic(t, *s.saved);
    for (const auto& s : kFloatStatistics) *s.inning = GameData::readWorldTourStatistic(t, *s.saved);
}

void TourScoreRecord::saveWorldTourMatchSnapshot(int t) {
    // Checked before anything is written, as t also indexes the draw table below.
    if (!T::IsTournament(t)) return;
    GameData::saveWorldTourSaveGameOption(t);
    GameData::saveWorldTourSaveState(t, 1);
    SaveScore(t);
    // The opponent is taken from the middle of row t, so the row must hold the current draw before
    // this call.
    GameData::saveWorldTourSaveAINumber(t, GameData::worldTourSaveAIPLayers[t][T::kDrawEntries / 2]);
    GameData::saveWorldTourSaveAIPlayers(t);
    SaveServerAndStatistics(t);
    // Comes after every value has been set; a value saved below this line would miss this flush.
    SavedValues::Flush();
}

bool TourScoreRecord::restoreWorldTourMatchSnapshot(int t) {
    // Leaves GameInning and GameRule untouched when there is no snapshot to resume, so the caller
    // can go on with a new match on false.
    if (GameData::readWorldTourSaveState(t) != 1) return false;
    GameInning::AIPlayerWinBigInningNum = GameData::readWorldTourSaveBigInningAI(t);
    GameInning::PlayerWinBigInningNum = GameData::readWorldTourSaveBigInningPlayer(t);
    GameInning::AIPlayerWinSmallInningNum = GameData::readWorldTourSaveSmallInningAI(t);
    GameInning::PlayerWinSmallInningNum = GameData::readWorldTourSaveSmallInningPlayer(t);
    GameInning::AI_player_scores = GameData::readWorldTourSaveScoresAI(t);
    GameInning::player_scores = GameData::readWorldTourSaveScoresPlayer(t);
    const int server = GameData::readWorldTourSaveAIPlayerServer(t) >= 1 ? GameRule::PLAYER : GameRule::AI_PLAYER;
    // The snapshot holds a single server, so both fields receive the side that was serving when it
    // was taken.
    GameRule::firstServePlayer = GameRule::serve_player = server;
    resetWorldTourSaveStatists(t);
    ResetWorldTourStatistInfo(t);
    // The format, round, opponent and draw are part of the snapshot but are not put back here.
    readWorldTourSaveIsSetDetermineVictory(t);
    // Resumed once only, and still entered: a flush before the next snapshot
    // keeps the tournament (draw, round and opponent are stored), never "not entered".
    GameData::saveWorldTourSaveState(t, 0);
    return true;
}

}  // namespace game
