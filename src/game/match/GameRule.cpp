#include "game/match/GameRule.h"

#include <algorithm>
#include <array>

#include "engine/core/StaticReset.h"
#include "game/data/GameData.h"
#include "game/data/SaturatingAdd.h"
#include "game/match/CourtLines.h"
#include "game/match/GameInning.h"
#include "game/match/GameLogic.h"
#include "game/match/GameState.h"
#include "game/match/MatchEvents.h"
#include "game/match/MatchHooks.h"

namespace game {

int GameRule::currentGameMode = GameRule::QUICK_PLAYER;
int GameRule::lastGameMode = GameRule::QUICK_PLAYER;
int GameRule::currentGameWinMode = GameRule::THREE_TWO_WIN;
bool GameRule::isDetermineEnable = true;
bool GameRule::isSetDetermineVictory = false;
int GameRule::quickPlayerSetNumber = 1;
int GameRule::serve_player = GameRule::PLAYER;
int GameRule::firstServePlayer = GameRule::PLAYER;
int GameRule::serve_place = GameRule::SERVE_PLACE_4_RIGHT;
int GameRule::fail_Player = GameRule::PLAYER;
int GameRule::lastWinner = GameRule::PLAYER;
int GameRule::currentServeFailNum = 0;
bool GameRule::shouldShowGameOver = false;
int GameRule::playerBeforeMatchRanking = -1;
int GameRule::playerAfterMatchRanking = -1;
int GameRule::WT1000CurrentMatch = 0;
int GameRule::GSCurrentMatch = -1;

int& GameRule::CurrentMatchOf(int t) {
    return WorldTourMode[static_cast<size_t>(CheckedTournament(t))] ? WT1000CurrentMatch : GSCurrentMatch;
}

namespace {

enum class Outcome { None, Applause, GameLost, Lost, Won, Title };

bool IsTournament() { return GameRule::currentGameMode == GameRule::WT_1000 || GameRule::currentGameMode == GameRule::GRAND_SLIM; }

bool ValidRosterIndex(int index) { return index >= 0 && index < GameRule::kRosterSize; }

int OwnIndex() { return GameData::readChooseWhichPlayer(); }

// The draw entry of a row; -1 when there is no draw.
int DrawEntry(int row, int column) { return MatchHooks::Ask(MatchHooks::Get().drawEntry, -1, row, column); }

void AddScores(int index, int points) {
    if (ValidRosterIndex(index)) GameData::AICurrentScores[index] = SaturatingAdd(GameData::AICurrentScores[index], points);
}

// Adds `points` to the players who go on: column 0 of the first `rows` rows.
void AddToFirstRows(int rows, int points) {
    for (int r = 0; r < rows; ++r) AddScores(DrawEntry(r, 0), points);
}

void ReadPlayerRanking() {
    const int own = OwnIndex();
    if (ValidRosterIndex(own)) GameRule::playerAfterMatchRanking = GameData::scoresRanking[own];
}

// Games to win the quick match by its length; 0 when the length is not one of the three.
int QuickMatchGames() {
    switch (GameRule::quickPlayerSetNumber) {
        case 1: return 1;
        case 3: return 2;
        case 5: return 3;
        default: return 0;
    }
}

// Sets to win the match; 0 for an unknown win mode.
int SetsToWin() {
    switch (GameRule::currentGameWinMode) {
        case GameRule::THREE_TWO_WIN: return 2;
        case GameRule::FIVE_THREE_WIN: return 3;
        default: return 0;
    }
}

void CountGamePointChance(bool playerWon) {
    const int top = GameRule::isSetDetermineVictory ? 6 : 3;
    auto count = [top](int leader, int other, bool leaderWon, int& sum, int& success) {
        if (leader != top || (other != top - 2 && other != top - 1)) return;
        const int weight = top - other;
        if (leaderWon) {
            sum = SaturatingAdd(sum, weight);
            success = SaturatingAdd(success, weight);
        } else {
            sum = SaturatingAdd(sum, 1);
        }
    };
    count(GameInning::AI_player_scores, GameInning::player_scores, !playerWon, GameInning::BreakPointsSum_AI,
          GameInning::BreakPointsSuccess_AI);
    count(GameInning::player_scores, GameInning::AI_player_scores, playerWon, GameInning::BreakPointsSum_player,
          GameInning::BreakPointsSuccess_player);
}

// Set or match point when the leader is one game from the set, else break point for the receiver.
int SetOrMatchNotice(int leaderSets, bool two) {
    const int w = SetsToWin() - 1;
    if (w <= 0) return -1;
    if (leaderSets == w) return two ? BreakPointNotice::TWO_MATCH_POINT : BreakPointNotice::ONE_MATCH_POINT;
    return two ? BreakPointNotice::TWO_SET_POINT : BreakPointNotice::ONE_SET_POINT;
}

int PointNotice() {
    const int p = GameInning::player_scores, a = GameInning::AI_player_scores;
    if (GameRule::isSetDetermineVictory) {
        if (std::max(p, a) != 6 || (std::min(p, a) != 5 && std::min(p, a) != 4)) return -1;
        const int leaderSets = p > a ? GameInning::PlayerWinBigInningNum : GameInning::AIPlayerWinBigInningNum;
        return SetOrMatchNotice(leaderSets, std::min(p, a) == 4);
    }
    auto side = [](int leader, int other, int leaderGames, int otherGames, int leaderSets, bool leaderServes) {
        if (leader != 3 || (other != 1 && other != 2)) return -2;
        const bool two = other == 1;
        if (leaderGames == 5 && otherGames == 4) return SetOrMatchNotice(leaderSets, two);
        if (leaderServes) return -1;
        return two ? int(BreakPointNotice::TWO_BREAK_POINT) : int(BreakPointNotice::ONE_BREAK_POINT);
    };
    int notice = side(a, p, GameInning::AIPlayerWinSmallInningNum, GameInning::PlayerWinSmallInningNum,
                      GameInning::AIPlayerWinBigInningNum, GameRule::serve_player == GameRule::AI_PLAYER);
    if (notice == -2)
        notice = side(p, a, GameInning::PlayerWinSmallInningNum, GameInning::AIPlayerWinSmallInningNum,
                      GameInning::PlayerWinBigInningNum, GameRule::serve_player == GameRule::PLAYER);
    return notice;
}

void StoreSetGames() {
    const int set = GameInning::currentSetsNumber;
    if (set < 0 || set >= GameInning::SETS_LARGEST_NUMBER) return;
    GameInning::SetsStatistic_player[set] = GameInning::PlayerWinSmallInningNum;
    GameInning::SetsStatistic_AI[set] = GameInning::AIPlayerWinSmallInningNum;
}

struct RoundReward {
    int rows, points;
    bool passed, champion;
};

// Points for the players who go on after the player wins a tournament round.
bool RoundProgress(RoundReward& out) {
    static constexpr std::array<RoundReward, 4> kWT = {{{8, 90, false, false},
                                                        {4, 180, false, false},
                                                        {2, 240, true, false},
                                                        {1, 400, false, true}}};
    static constexpr std::array<RoundReward, 5> kGS = {{{16, 75, false, false},
                                                        {8, 150, false, false},
                                                        {4, 300, false, false},
                                                        {2, 600, true, false},
                                                        {1, 800, false, true}}};
    if (GameRule::currentGameMode == GameRule::WT_1000) {
        const int i = GameRule::WT1000CurrentMatch - 1;
        if (i < 0 || i >= int(kWT.size())) return false;
        out = kWT[i];
    } else {
        const int i = GameRule::GSCurrentMatch;
        if (i < 0 || i >= int(kGS.size())) return false;
        out = kGS[i];
    }
    return true;
}

Outcome WinTournamentRound() {
    RoundReward reward;
    if (!RoundProgress(reward)) return Outcome::Won;
    int& counter = GameRule::currentGameMode == GameRule::WT_1000 ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch;
    const int tour = GameData::readWorldTourMode();
    AddToFirstRows(reward.rows, reward.points);
    ++counter;
    if (reward.passed) {
        GameData::saveWorldTourHasPass(tour);
        GameData::Save();
    }
    if (reward.champion) {
        GameData::saveWorldTourWinChampion(tour);
        GameRule::shouldShowGameOver = true;
        return Outcome::Title;
    }
    return Outcome::Won;
}

Outcome MatchEnd() {
    GameRule::shouldShowGameOver = false;
    Outcome outcome = Outcome::None;
    if (GameRule::currentGameMode == GameRule::QUICK_PLAYER) {
        outcome = GameRule::lastWinner == GameRule::PLAYER ? Outcome::Won : Outcome::Lost;
    } else if (IsTournament()) {
        if (GameRule::lastWinner == GameRule::AI_PLAYER) {
            GameRule::CalculateLeftScores();
            GameRule::shouldShowGameOver = true;
            outcome = Outcome::Lost;
        } else {
            outcome = WinTournamentRound();
        }
    }
    MatchEvents::MatchEnd();
    GameData::saveAICurrentScores();
    ReadPlayerRanking();
    GameInning::PlayerWinBigInningNum = GameInning::AIPlayerWinBigInningNum = 0;
    GameLogic::inputEnable = false;
    GameState::SetGameState(GameState::GAME_BEFORE_FINISH);
    MatchHooks::Get().setGameOverMode(GameOverMode::GAME_OVER);
    MatchHooks::Call(MatchHooks::Get().keepMatchResult);
    return outcome;
}

void PlayOutcome(Outcome outcome) {
    AudioName clip;
    switch (outcome) {
        case Outcome::GameLost:
        case Outcome::Lost: clip = AudioName::LoseGame_1; break;
        case Outcome::Applause: clip = AudioName::Clamp; break;
        case Outcome::Won: clip = AudioName::WinOneGame; break;
        case Outcome::Title: clip = AudioName::WinGland; break;
        default: return;
    }
    MatchHooks::Call(MatchHooks::Get().playSound, clip);
}

}  // namespace

int GameRule::SetStartGames() { return IsTournament() && GameData::readNumberOfGames() ? 4 : 0; }

void GameRule::CountPlayerAndAIplayerScores() {
    const bool playerWon = fail_Player == AI_PLAYER;
    CountGamePointChance(playerWon);
    if (playerWon) {
        ++GameInning::player_scores;
        GameInning::TotalPointWon_player = SaturatingAdd(GameInning::TotalPointWon_player, 1);
    } else {
        ++GameInning::AI_player_scores;
        GameInning::TotalPointWon_AI = SaturatingAdd(GameInning::TotalPointWon_AI, 1);
    }
    Outcome outcome = playerWon ? Outcome::Applause : Outcome::None;
    int notice = -1;
    bool matchWon = false;

    if (JudgeWinOneMatch()) {
        if (!playerWon) outcome = Outcome::GameLost;
        GameInning::player_scores = GameInning::AI_player_scores = 0;
        if (JudgeWinBigMatch()) {
            StoreSetGames();
            ++GameInning::currentSetsNumber;
            MatchHooks::Get().setGameOverMode(GameOverMode::SINGLE_GAME_OVER);
            isSetDetermineVictory = false;
            if (currentGameMode != TRANNING)
                GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = SetStartGames();
            matchWon = JudgeWinTheGame();
        } else {
            if (GameInning::currentSetsNumber < 0) GameInning::currentSetsNumber = 0;
            StoreSetGames();
            MatchHooks::Get().setGameOverMode(GameOverMode::SINGLE_GAME_OVER);
        }
        if (serve_player == PLAYER) {
            ChangeServePlayer(AI_PLAYER);
            serve_place = SERVE_PLACE_2_LEFT;
        } else {
            ChangeServePlayer(PLAYER);
            serve_place = SERVE_PLACE_3_LEFT;
        }
    } else {
        notice = PointNotice();
        if (notice >= 0 && MatchHooks::HasHud()) MatchHooks::Call(MatchHooks::Get().showBreakPoint, notice);
    }
    MatchEvents::Point(fail_Player, notice);
    if (matchWon) outcome = MatchEnd();
    PlayOutcome(outcome);
}

bool GameRule::JudgeWinOneMatch() {
    const bool playerWon = fail_Player == AI_PLAYER;
    int& w = playerWon ? GameInning::player_scores : GameInning::AI_player_scores;
    int& l = playerWon ? GameInning::AI_player_scores : GameInning::player_scores;
    const int win = isSetDetermineVictory ? 7 : 4;  // with a two-point lead
    const int tie = win - 1;
    if (w == win + 1 || (w == win && l < tie)) {
        int& games = playerWon ? GameInning::PlayerWinSmallInningNum : GameInning::AIPlayerWinSmallInningNum;
        games = SaturatingAdd(games, 1);
        GameData::savePlayingGameNumberGame();
        return true;
    }
    if (w == win && l == win) w = l = tie;
    return false;
}

bool GameRule::JudgeWinBigMatch() {
    const bool playerWon = fail_Player == AI_PLAYER;
    const int g = playerWon ? GameInning::PlayerWinSmallInningNum : GameInning::AIPlayerWinSmallInningNum;
    const int h = playerWon ? GameInning::AIPlayerWinSmallInningNum : GameInning::PlayerWinSmallInningNum;
    if (IsTournament()) {
        if (g == 7 || (g == 6 && (h < 5 || (h == 5 && !isDetermineEnable)))) {
            int& sets = playerWon ? GameInning::PlayerWinBigInningNum : GameInning::AIPlayerWinBigInningNum;
            sets = SaturatingAdd(sets, 1);
            return true;
        }
        if (g == 6 && h == 6) isSetDetermineVictory = true;
        return false;
    }
    if (currentGameMode == QUICK_PLAYER) {
        const int n = QuickMatchGames();
        if (n == 0) return false;
        if (GameInning::PlayerWinSmallInningNum != n && GameInning::AIPlayerWinSmallInningNum != n) return false;
        lastWinner = GameInning::AIPlayerWinSmallInningNum == n ? AI_PLAYER : PLAYER;
        return true;
    }
    return false;
}

bool GameRule::JudgeWinTheGame() {
    if (currentGameMode == QUICK_PLAYER) return true;
    if (!IsTournament()) return false;
    const int s = SetsToWin();
    if (s == 0) return false;
    if (GameInning::AIPlayerWinBigInningNum == s) {
        lastWinner = AI_PLAYER;
        return true;
    }
    if (GameInning::PlayerWinBigInningNum == s) {
        lastWinner = PLAYER;
        return true;
    }
    return false;
}

void GameRule::SetServePlace() {
    currentServeFailNum = 0;
    auto alternate = [] {
        switch (serve_place) {
            case SERVE_PLACE_1_RIGHT: serve_place = SERVE_PLACE_2_LEFT; break;
            case SERVE_PLACE_2_LEFT: serve_place = SERVE_PLACE_1_RIGHT; break;
            case SERVE_PLACE_3_LEFT: serve_place = SERVE_PLACE_4_RIGHT; break;
            case SERVE_PLACE_4_RIGHT: serve_place = SERVE_PLACE_3_LEFT; break;
            default: break;
        }
    };
    if (!isSetDetermineVictory) {
        alternate();
        return;
    }
    const int t = GameInning::player_scores + GameInning::AI_player_scores;
    if (t > 13) return;
    if (t == 0) {
        serve_place = serve_player == PLAYER ? SERVE_PLACE_4_RIGHT : SERVE_PLACE_1_RIGHT;
    } else if (t % 2 == 1) {
        const int next = serve_player == PLAYER ? AI_PLAYER : PLAYER;
        ChangeServePlayer(next);
        serve_place = next == PLAYER ? SERVE_PLACE_3_LEFT : SERVE_PLACE_2_LEFT;
    } else {
        alternate();
    }
}

void GameRule::ChangeServePlayer(int changeServer) {
    serve_player = changeServer;
    if (MatchHooks::HasHud()) MatchHooks::Call(MatchHooks::Get().changeServeGUIPlace);
}

void GameRule::ServeFailRestartServe() {
    if (currentServeFailNum < 2) {
        GameState::SetGameState(GameState::GAME_BEGIN_SERVE);
        return;
    }
    fail_Player = serve_player;
    GameState::SetGameState(GameState::GAME_OVER);
}

void GameRule::CalculateLeftScores() {
    const int own = OwnIndex();
    std::array<int, kDrawRows> ids{};
    for (int r = 0; r < kDrawRows; ++r) {
        const int first = DrawEntry(r, 0);
        ids[r] = first == own ? DrawEntry(r, 1) : first;
    }
    // Final-place totals by rank in what is left of the draw, and what is already credited.
    static constexpr std::array<int, 16> kWTPlaces = {1000, 600, 360, 360, 180, 180, 180, 180};
    static constexpr std::array<int, 16> kGSPlaces = {2000, 1200, 600, 600, 300, 300, 300, 300,
                                                      150,  150,  150, 150, 150, 150, 150, 150};
    static constexpr std::array<int, 4> kWTCredited = {90, 180, 360, 600};
    static constexpr std::array<int, 5> kGSCredited = {75, 150, 300, 600, 1200};
    int n = 0, credited = 0;
    const std::array<int, 16>* places = nullptr;
    if (currentGameMode == WT_1000 && WT1000CurrentMatch >= 1 && WT1000CurrentMatch <= 4) {
        n = 16 >> WT1000CurrentMatch;
        credited = kWTCredited[WT1000CurrentMatch - 1];
        places = &kWTPlaces;
    } else if (currentGameMode == GRAND_SLIM && GSCurrentMatch >= 0 && GSCurrentMatch <= 4) {
        n = 16 >> GSCurrentMatch;
        credited = kGSCredited[GSCurrentMatch];
        places = &kGSPlaces;
    }
    sortArray(ids.data(), n);
    for (int k = 0; k < n; ++k) AddScores(ids[k], (*places)[k] - credited);
    GameData::saveAICurrentScores();
    GameData::ScoresSystemRanking();
    ReadPlayerRanking();
}

int* GameRule::sortArray(int* a, int num) {
    for (int i = 0; i + 1 < num; ++i)
        for (int j = 0; j + 1 < num - i; ++j)
            if (a[j] > a[j + 1]) std::swap(a[j], a[j + 1]);
    return a;
}

glm::vec3 GameRule::GetDestinationPoint() {
    switch (serve_place) {
        case SERVE_PLACE_1_RIGHT: return (CourtLines::middleSecondBottom + CourtLines::rightSecondBottom) * 0.5f;
        case SERVE_PLACE_2_LEFT: return (CourtLines::middleSecondBottom + CourtLines::leftSecondBottom) * 0.5f;
        case SERVE_PLACE_3_LEFT: return (CourtLines::rightSecondTop + CourtLines::middleSecondTop) * 0.5f;
        case SERVE_PLACE_4_RIGHT: return (CourtLines::leftSecondTop + CourtLines::middleSecondTop) * 0.5f;
        default: return glm::vec3(0.f);
    }
}

void GameRule::SaveGameMode(int current) {
    lastGameMode = currentGameMode;
    currentGameMode = current;
}

void GameRule::ResetStatics() {
    currentGameMode = lastGameMode = QUICK_PLAYER;
    currentGameWinMode = THREE_TWO_WIN;
    isDetermineEnable = true;
    isSetDetermineVictory = false;
    quickPlayerSetNumber = 1;
    serve_player = firstServePlayer = PLAYER;
    serve_place = SERVE_PLACE_4_RIGHT;
    fail_Player = lastWinner = PLAYER;
    currentServeFailNum = 0;
    shouldShowGameOver = false;
    playerBeforeMatchRanking = playerAfterMatchRanking = -1;
    WT1000CurrentMatch = 0;
    GSCurrentMatch = -1;
}

static const bool kRegistered = eng::RegisterStaticReset(&GameRule::ResetStatics);

}  // namespace game
