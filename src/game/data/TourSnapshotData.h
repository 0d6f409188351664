#pragma once
#include <array>

namespace game {

// The saved state of each World Tour tournament t (0..13): its save state
// (-1 nothing, 0 entered or between matches, 1 a match left in play), its
// draw, round and next opponent, and for a match left in play the score,
// server, format, per-set games, tie-break flag and statistics. Every
// operation ignores a t outside 0..13 (reads then give 0, or -1 for the save
// state). None flushes. Reach these through GameData; TourScoreRecord copies
// the running match in and out.
class TourSnapshotData {
public:
    static constexpr int kTournaments = 14;
    static constexpr int kDrawEntries = 32;  // entry i: draw row i, column 0; entry 16 + i: column 1
    static constexpr int kSets = 5;
    using PerTournament = std::array<int, kTournaments>;
    using PerTournamentFloat = std::array<float, kTournaments>;
    using Draws = std::array<std::array<int, kDrawEntries>, kTournaments>;
    using SetGames = std::array<std::array<int, kSets>, kTournaments>;

    static PerTournament worldTourSaveState;
    static PerTournament worldTourSaveCurrentMatchNumber;
    static PerTournament worldTourSaveCurrentAInumber;
    static Draws worldTourSaveAIPLayers;
    static PerTournament worldTourSaveBigInning_AI, worldTourSaveBigInning_Player;
    static PerTournament worldTourSaveSmallInning_AI, worldTourSaveSmallInning_Player;
    static PerTournament worldTourSaveScore_AI, worldTourSaveScore_Player;
    static PerTournament worldTourSaveAIPlayerServer;  // 1 the player serves, -1 the opponent
    static PerTournament worldTourSaveIsTieBreak, worldTourSaveIs4vs4, worldTourSaveIs3Sets;
    static PerTournament worldTourSaveCurrentSetsNumber;
    static SetGames worldTourSaveCurrentAISetsNumber, worldTourSaveCurrentPlayerSetsNumber;
    static PerTournament isSetDetermineVictory;
    static PerTournament firstServeSum_player, firstServeSuccess_player, firstServeSum_AI, firstServeSuccess_AI;
    static PerTournamentFloat serveFastest_player, serveFastest_AI;
    static PerTournament aces_player, aces_AI, winners_player, winners_AI;
    static PerTournament BreakPointsSum_player, BreakPointsSuccess_player, BreakPointsSum_AI, BreakPointsSuccess_AI;
    static PerTournament TotalPointWon_player, TotalPointWon_AI;

    static void saveWorldTourSaveState(int t, int value);
    static int readWorldTourSaveState(int t);  // default -1; the mirror is left alone
    static void resetWorldTourSaveState();     // every tournament -1

    // Single values. A read gives the stored value, by default the mirror
    // entry, and leaves the mirror alone (except the server's, whose default
    // is 0 and which updates its mirror). Values that index tables are
    // checked: round -1..5, opponent 0..31, points 0..8.
    static void saveWorldTourSaveCurrentMatchNumber(int t, int value);
    static int readWorldTourSaveCurrentMatchNumber(int t);
    static void saveWorldTourSaveAINumber(int t, int value);
    static int readWorldTourSaveAINumber(int t);
    static void saveWorldTourSaveBigInningAI(int t, int value);
    static int readWorldTourSaveBigInningAI(int t);
    static void saveWorldTourSaveBigInningPlayer(int t, int value);
    static int readWorldTourSaveBigInningPlayer(int t);
    static void saveWorldTourSaveSmallInningAI(int t, int value);
    static int readWorldTourSaveSmallInningAI(int t);
    static void saveWorldTourSaveSmallInningPlayer(int t, int value);
    static int readWorldTourSaveSmallInningPlayer(int t);
    static void saveWorldTourSaveScoresAI(int t, int value);
    static int readWorldTourSaveScoresAI(int t);
    static void saveWorldTourSaveScoresPlayer(int t, int value);
    static int readWorldTourSaveScoresPlayer(int t);
    static void saveWorldTourSaveAIPlayerServer(int t, int value);
    static int readWorldTourSaveAIPlayerServer(int t);

    // The draw row t of worldTourSaveAIPLayers to and from its keys; stored
    // entries outside 0..31 keep the entry in memory.
    static void saveWorldTourSaveAIPlayers(int t);
    static void readWorldTourSaveAIPlayers(int t);
    // The match format in force (tie-break, 4-4 start, sets) stored as 1/-1,
    // and made the current settings again.
    static void saveWorldTourSaveGameOption(int t);
    static void resetWorldTourSaveGameOption(int t);
    // The set number (a stored one outside 0..4 reads as the one in memory)
    // and the games of set s (0..4; others are ignored) of both sides.
    static void saveWorldTourSaveSetsNumber(int t, int value);
    static int readWorldTourSaveSetsNumber(int t);
    static void saveWorldTourSaveSetGames(int t, int s, int aiGames, int playerGames);
    static int readWorldTourSaveAISetGames(int t, int s);
    static int readWorldTourSavePlayerSetGames(int t, int s);
    // Whether a tie-break is running, stored as 1/-1; the read updates the
    // mirror and is true for a stored 1.
    static void saveWorldTourSaveTieBreakRunning(int t, bool running);
    static bool readWorldTourSaveTieBreakRunning(int t);
    // One of the sixteen match statistics, named by its mirror list (say
    // aces_player); a list that is not a statistic's is ignored (reads 0).
    static void saveWorldTourStatistic(int t, PerTournament& mirror, int value);
    static void saveWorldTourStatistic(int t, PerTournamentFloat& mirror, float value);
    static int readWorldTourStatistic(int t, const PerTournament& mirror);
    static float readWorldTourStatistic(int t, const PerTournamentFloat& mirror);

    static bool IsTournament(int t) { return t >= 0 && t < kTournaments; }

    static void ResetStatics();
};

}  // namespace game
