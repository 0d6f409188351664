#pragma once

namespace game {

// Copies the running match's score record (GameInning and GameRule) to and
// from the saved snapshot of World Tour tournament t (TourSnapshotData): the
// points, games, sets and round, the server, the games of every set, the
// sixteen match statistics and the tie-break flag. Every operation ignores a
// t outside 0..13.
class TourScoreRecord {
public:
    // Points, games and sets of both sides, and the round of the tournament
    // (the 1000 series' or the Grand Slams' counter).
    static void SaveScore(int t);
    // The server (1 the player, -1 the opponent), the games of every set,
    // the statistics and the tie-break flag.
    static void SaveServerAndStatistics(int t);

    // GameInning's set number and per-set games; a stored set number outside
    // 0..4 keeps the one in memory.
    static void saveWorldTourSaveStatists(int t);
    static void resetWorldTourSaveStatists(int t);
    // Whether a tie-break is running (GameRule::isSetDetermineVictory).
    static void saveWorldTourSaveIsSetDetermineVictory(int t);
    static void readWorldTourSaveIsSetDetermineVictory(int t);
    // GameInning's sixteen match statistics.
    static void saveWorldTourStatistInfo(int t);
    static void ResetWorldTourStatistInfo(int t);

    // The whole snapshot of the match in play, save state 1, in one flush:
    // format, points, sets, games, round, opponent (draw entry 16, the
    // player's opponent), draw (row t, which the caller fills first), server,
    // per-set games, statistics and tie-break flag.
    static void saveWorldTourMatchSnapshot(int t);
    // At match start: when t's save state is 1, puts the snapshot back into
    // GameInning and GameRule, sets the state to -1 and returns true.
    static bool restoreWorldTourMatchSnapshot(int t);

    TourScoreRecord() = delete;
};

}  // namespace game
