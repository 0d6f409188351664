#pragma once
#include <glm/glm.hpp>

#include "game/match/TournamentTables.h"

namespace game {

// The static match configuration and the rules of scoring: points, deuce and
// advantage, games, sets, tie-breaks, the quick match, serve places and
// server changes, ranking points per tournament round, the point notices and
// the outcome sounds. The World Tour tables come with it.
struct GameRule : TournamentTables {
    enum GameMode : int { WT_1000 = 0, GRAND_SLIM = 1, QUICK_PLAYER = 2, TRANNING = 3 };
    enum GameWinMode : int { THREE_TWO_WIN = 0, FIVE_THREE_WIN = 1 };
    enum servePlayer : int { PLAYER = 0, AI_PLAYER = 1 };
    using failPlayer = servePlayer;
    enum servePlace : int { SERVE_PLACE_1_RIGHT = 0, SERVE_PLACE_2_LEFT = 1, SERVE_PLACE_3_LEFT = 2, SERVE_PLACE_4_RIGHT = 3 };

    static constexpr int kRosterSize = 32;
    static constexpr int kDrawRows = 16;

    static int currentGameMode, lastGameMode;
    static int currentGameWinMode;
    static bool isDetermineEnable;      // tie-breaks are played
    static bool isSetDetermineVictory;  // a tie-break is running
    static int quickPlayerSetNumber;    // 1, 3 or 5
    static int serve_player, firstServePlayer;
    static int serve_place;
    static int fail_Player;  // the loser of the point that just ended
    static int lastWinner;
    static int currentServeFailNum;
    static bool shouldShowGameOver;
    static int playerBeforeMatchRanking, playerAfterMatchRanking;
    static int WT1000CurrentMatch, GSCurrentMatch;
    // The round counter of tournament t's kind (1000 event or Grand Slam).
    static int& CurrentMatchOf(int t);

    // Scores the point lost by fail_Player.
    static void CountPlayerAndAIplayerScores();
    static bool JudgeWinOneMatch();
    static bool JudgeWinBigMatch();
    static bool JudgeWinTheGame();
    static void SetServePlace();
    static void ChangeServePlayer(int changeServer);
    static void ServeFailRestartServe();
    static void CalculateLeftScores();
    static int* sortArray(int* a, int num);
    // Where the serve from the current serve place is aimed: the middle of the
    // receiver's service box; the origin for an unknown place.
    static glm::vec3 GetDestinationPoint();
    static void SaveGameMode(int current);

    // The games a tournament set starts from (4 when sets start at 4-4).
    static int SetStartGames();

    static void ResetStatics();
};

}  // namespace game
