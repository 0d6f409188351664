#include "game/match/GameInning.h"

#include "engine/core/StaticReset.h"
#include "game/data/SaturatingAdd.h"

namespace game {

int GameInning::player_scores = 0, GameInning::AI_player_scores = 0;
int GameInning::PlayerWinSmallInningNum = 0, GameInning::AIPlayerWinSmallInningNum = 0;
int GameInning::PlayerWinBigInningNum = 0, GameInning::AIPlayerWinBigInningNum = 0;
GameInning::GameWiner GameInning::game_winer = GameInning::NULL_WINER;
int GameInning::currentSetsNumber = 0;
std::array<int, GameInning::SETS_LARGEST_NUMBER> GameInning::SetsStatistic_player{};
std::array<int, GameInning::SETS_LARGEST_NUMBER> GameInning::SetsStatistic_AI{};
int GameInning::firstServeSum_player = 0, GameInning::firstServeSum_AI = 0;
int GameInning::firstServeSuccess_player = 0, GameInning::firstServeSuccess_AI = 0;
float GameInning::serveFastest_player = 0.f, GameInning::serveFastest_AI = 0.f;
int GameInning::aces_player = 0, GameInning::aces_AI = 0;
int GameInning::winners_player = 0, GameInning::winners_AI = 0;
int GameInning::BreakPointsSum_player = 0, GameInning::BreakPointsSum_AI = 0;
int GameInning::BreakPointsSuccess_player = 0, GameInning::BreakPointsSuccess_AI = 0;
int GameInning::TotalPointWon_player = 0, GameInning::TotalPointWon_AI = 0;

namespace {
constexpr int kPlayer = 0;  // GameRule::PLAYER
}

void GameInning::CountServeStruck(int servePlayer, int faultsThisPoint) {
    if (faultsThisPoint != 0) return;
    int& sum = servePlayer == kPlayer ? firstServeSum_player : firstServeSum_AI;
    int& in = servePlayer == kPlayer ? firstServeSuccess_player : firstServeSuccess_AI;
    sum = SaturatingAdd(sum, 1);
    in = SaturatingAdd(in, 1);
}

void GameInning::CountServeFault(int servePlayer, int faultNumber) {
    if (faultNumber != 1) return;
    int& in = servePlayer == kPlayer ? firstServeSuccess_player : firstServeSuccess_AI;
    if (in > 0) --in;
}

void GameInning::ClearMatch() {
    player_scores = AI_player_scores = 0;
    PlayerWinBigInningNum = AIPlayerWinBigInningNum = 0;
    currentSetsNumber = 0;
    SetsStatistic_player.fill(0);
    SetsStatistic_AI.fill(0);
    firstServeSum_player = firstServeSum_AI = 0;
    firstServeSuccess_player = firstServeSuccess_AI = 0;
    serveFastest_player = serveFastest_AI = 0.f;
    aces_player = aces_AI = 0;
    winners_player = winners_AI = 0;
    BreakPointsSum_player = BreakPointsSum_AI = 0;
    BreakPointsSuccess_player = BreakPointsSuccess_AI = 0;
    TotalPointWon_player = TotalPointWon_AI = 0;
}

void GameInning::ResetStatics() {
    ClearMatch();
    PlayerWinSmallInningNum = AIPlayerWinSmallInningNum = 0;
    game_winer = NULL_WINER;
}

static const bool kRegistered = eng::RegisterStaticReset(&GameInning::ResetStatics);

}  // namespace game
