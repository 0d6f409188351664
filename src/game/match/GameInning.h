#pragma once
#include <array>
#include <string_view>

namespace game {

// The running match's score and statistics for both sides. Scoring moves the
// points, games and sets; the serve and the line judge count the serve
// statistics through the two helpers below.
struct GameInning {
    static constexpr int SETS_LARGEST_NUMBER = 5;
    static constexpr std::array<std::string_view, 5> scroresString = {"0", "15", "30", "40", "AD"};

    enum GameWiner { NULL_WINER = 0, PLAYER = 1, AIPLAYER = 2 };

    static int player_scores, AI_player_scores;
    static int PlayerWinSmallInningNum, AIPlayerWinSmallInningNum;
    static int PlayerWinBigInningNum, AIPlayerWinBigInningNum;
    static GameWiner game_winer;
    static int currentSetsNumber;
    static std::array<int, SETS_LARGEST_NUMBER> SetsStatistic_player, SetsStatistic_AI;
    static int firstServeSum_player, firstServeSum_AI;
    static int firstServeSuccess_player, firstServeSuccess_AI;
    static float serveFastest_player, serveFastest_AI;
    static int aces_player, aces_AI;
    static int winners_player, winners_AI;
    static int BreakPointsSum_player, BreakPointsSum_AI;
    static int BreakPointsSuccess_player, BreakPointsSuccess_AI;
    static int TotalPointWon_player, TotalPointWon_AI;

    // A serve has been struck by `servePlayer` (a GameRule::servePlayer value)
    // with `faultsThisPoint` faults before it. Only a first serve counts as
    // one; a second serve leaves the first-serve figures alone.
    static void CountServeStruck(int servePlayer, int faultsThisPoint);
    // The serve just struck was a fault, the `faultNumber`-th of the point
    // (1 or 2). Only a first serve was counted in, so only it is taken back.
    static void CountServeFault(int servePlayer, int faultNumber);

    // Clears points, sets, the per-set games and the sixteen statistics; the
    // games of the running set are left to the match start, which sets them by mode.
    static void ClearMatch();
    static void ResetStatics();

    GameInning() = delete;
};

}  // namespace game
