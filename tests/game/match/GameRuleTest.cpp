/*
 * Plays matches through PlayPoints and PlayGames, where P is a point or game for the player and A
 * one for the opponent, and reads back scores, games, sets, serve places, notices, statistics and
 * sounds. Points add up to games, games to sets and sets to a match, all held in statics that the
 * tests and the rules share. A test therefore sets the mode, the starting games or the server it
 * depends on before it plays, since these decide where a game, set or match ends.
 */
#include "game/match/GameRule.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ScoringHelpers.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameState.h"
#include "game/match/MatchHooks.h"

namespace game {
namespace {

using test::PlayGames;
using test::PlayPoints;

// Points are plain counts, not tennis calls: 3 is 40, and 4-3 is advantage. A won game puts them
// back to 0-0 and shows up in pGames or aGames.
struct GameCase {
    const char* points;
    int p, a;            // points after
    int pGames, aGames;  // games after
};
void PrintTo(const GameCase& c, std::ostream* os) { *os << c.points; }

// A tournament set from 0-0, so that won games stay on the board.
void TournamentFromLove() {
    GameRule::currentGameMode = GameRule::WT_1000;
    // With -1 a new set starts at 0-0; with 1 it starts at 4-4, as StartsAtFourAllWhenSetSo
    // checks.
    GameData::saveNumberOfGames(-1);
}

class NormalGame : public testing::TestWithParam<GameCase> {};

TEST_P(NormalGame, PointsAndGames) {
    const GameCase& c = GetParam();
    TournamentFromLove();
    PlayPoints(c.points);
    EXPECT_EQ(GameInning::player_scores, c.p);
    EXPECT_EQ(GameInning::AI_player_scores, c.a);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, c.pGames);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, c.aGames);
}

// From 3-3 a side needs a lead of two, and a point lost at advantage folds the score back to 3-3
// instead of making 4-4. AAAPPPPAAPAA runs 0-3, 3-3, 4-3, 3-3, 3-4, 3-3, 3-4 and then the game
// goes to the opponent.
INSTANTIATE_TEST_SUITE_P(DeuceAndAdvantage, NormalGame,
                         testing::Values(GameCase{"PPPP", 0, 0, 1, 0},        // to love
                                         GameCase{"PPPAP", 0, 0, 1, 0},       // from 40-15
                                         GameCase{"PPPAAP", 0, 0, 1, 0},      // from 40-30
                                         GameCase{"PPPAAA", 3, 3, 0, 0},      // deuce
                                         GameCase{"PPPAAAP", 4, 3, 0, 0},     // advantage player
                                         GameCase{"PPPAAAPA", 3, 3, 0, 0},    // back to deuce
                                         GameCase{"PPPAAAPAAA", 0, 0, 0, 1},  // opponent from advantage
                                         GameCase{"PPPAAAPAPP", 0, 0, 1, 0},  // player from advantage
                                         GameCase{"AAAPPPPAAPAA", 0, 0, 0, 1}));

// A finished set shows as 0-0 in games and one more set. A set still running, or in its tie-break,
// keeps its games and adds no set.
struct SetCase {
    bool tieBreaks;
    const char* games;
    int pGames, aGames;  // games after
    int pSets, aSets;
    bool tieBreakRunning;
};
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.games << (c.tieBreaks ? " with tie-breaks" : ""); }

class TournamentSet : public testing::TestWithParam<SetCase> {
protected:
    void SetUp() override {
        GameRule::currentGameMode = GameRule::WT_1000;
        // Two sets are needed to win, so the one set in a case does not end the match. That
        // matters because the end of a match clears the sets won, which the test reads.
        GameRule::currentGameWinMode = GameRule::THREE_TWO_WIN;
        GameData::saveNumberOfGames(-1);  // sets start at 0-0
    }
};

TEST_P(TournamentSet, EndsAsTheRulesSay) {
    const SetCase& c = GetParam();
    // Has to be set before the games, because it decides what the eleventh one does: PAPAPAPAPAP
    // stays at 6-5 with tie-breaks and wins the set without them.
    GameRule::isDetermineEnable = c.tieBreaks;
    PlayGames(c.games);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, c.pGames);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, c.aGames);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, c.pSets);
    EXPECT_EQ(GameInning::AIPlayerWinBigInningNum, c.aSets);
    // isDetermineEnable allows tie-breaks, while isSetDetermineVictory says that one is being
    // played.
    EXPECT_EQ(GameRule::isSetDetermineVictory, c.tieBreakRunning);
}

// AAAAAPPPPPPP passes 5-5 and 6-5 on its way to 7-5, so a sixth game won does not end the set here
// without a lead of two.
INSTANTIATE_TEST_SUITE_P(
    Sets, TournamentSet,
    testing::Values(SetCase{true, "PPPPPP", 0, 0, 1, 0, false},         // 6-0
                    SetCase{true, "PAPAPAPAPAP", 6, 5, 0, 0, false},    // 6-5 goes on
                    SetCase{true, "PAPAPAPAPAPP", 0, 0, 1, 0, false},   // 7-5
                    SetCase{true, "PAPAPAPAPAPA", 6, 6, 0, 0, true},    // 6-6: tie-break
                    SetCase{false, "PAPAPAPAPAP", 0, 0, 1, 0, false},   // 6-5 ends without tie-breaks
                    SetCase{false, "APAPAPAPAPA", 0, 0, 0, 1, false},   // and for the opponent
                    SetCase{true, "AAAAAPPPPPPP", 0, 0, 1, 0, false}));  // from 0-5 to 7-5

TEST(TournamentSet, SetGamesAreKeptPerSet) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameData::saveNumberOfGames(-1);
    // Without tie-breaks the first eleven games close the set at 6-5, and the next six count for
    // the second one.
    GameRule::isDetermineEnable = false;
    PlayGames("PAPAPAPAPAP");  // 6-5
    PlayGames("AAAPPP");       // 3-3 in the second set
    // The index of the set being played, from 0, which is also its slot in the statistics. Slot 1
    // holds 3-3 although that set is not over, so games are recorded as they are won.
    EXPECT_EQ(GameInning::currentSetsNumber, 1);
    EXPECT_EQ(GameInning::SetsStatistic_player[0], 6);
    EXPECT_EQ(GameInning::SetsStatistic_AI[0], 5);
    EXPECT_EQ(GameInning::SetsStatistic_player[1], 3);
    EXPECT_EQ(GameInning::SetsStatistic_AI[1], 3);
}

TEST(TournamentSet, StartsAtFourAllWhenSetSo) {
    GameRule::currentGameMode = GameRule::GRAND_SLIM;
    GameData::saveNumberOfGames(1);
    // The first set gets its 4-4 by hand. The 4-4 checked at the end is set by the rules for the
    // next set, because of the saved 1. The statistics keep the full 6-4, not just the two games
    // played here.
    GameInning::PlayerWinSmallInningNum = GameInning::AIPlayerWinSmallInningNum = 4;
    PlayGames("PP");  // 6-4
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 1);
    EXPECT_EQ(GameInning::SetsStatistic_player[0], 6);
    EXPECT_EQ(GameInning::SetsStatistic_AI[0], 4);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 4);
    EXPECT_EQ(GameInning::AIPlayerWinSmallInningNum, 4);
}

// The tie-break from 6-6: serve places after each point, the 7-7 fold and the 8-6 win.
TEST(TieBreak, ServePlacesAndEightSix) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameData::saveNumberOfGames(-1);
    PlayGames("PAPAPAPAPAPA");
    ASSERT_TRUE(GameRule::isSetDetermineVictory);
    // The table below is written in terms of first and other, so it holds whichever side opens the
    // tie-break.
    const int first = GameRule::serve_player;
    const int other = first == GameRule::PLAYER ? GameRule::AI_PLAYER : GameRule::PLAYER;
    // A place stands for both the server's end and the side: the player serves from 4 and 3, the
    // opponent from 1 and 2.
    auto right = [](int s) { return s == GameRule::PLAYER ? GameRule::SERVE_PLACE_4_RIGHT : GameRule::SERVE_PLACE_1_RIGHT; };
    auto left = [](int s) { return s == GameRule::PLAYER ? GameRule::SERVE_PLACE_3_LEFT : GameRule::SERVE_PLACE_2_LEFT; };
    EXPECT_EQ(GameRule::serve_place, right(first));

    // The state after the point, so server and place belong to the serve that comes next. A server
    // of -1 marks the point that ends the tie-break.
    struct Step {
        char point;
        int p, a, server, place;
    };
    // The first server has one point, then the serve changes after every two. It comes from the
    // right after an even number of points and from the left after an odd one. Points really
    // played count, not the score shown: the first 6-6 comes after 12 points and first serves
    // next, the second comes after 14 and other serves next. The fold from 7-7 must therefore
    // leave the rotation alone.
    const std::array<Step, 16> steps = {{
        {'P', 1, 0, other, left(other)},  {'A', 1, 1, other, right(other)}, {'P', 2, 1, first, left(first)},
        {'A', 2, 2, first, right(first)}, {'P', 3, 2, other, left(other)},  {'A', 3, 3, other, right(other)},
        {'P', 4, 3, first, left(first)},  {'A', 4, 4, first, right(first)}, {'P', 5, 4, other, left(other)},
        {'A', 5, 5, other, right(other)}, {'P', 6, 5, first, left(first)},  {'A', 6, 6, first, right(first)},
        {'P', 7, 6, other, left(other)},  {'A', 6, 6, other, right(other)},  // 7-7 folds back to 6-6
        {'P', 7, 6, first, left(first)},  {'P', 0, 0, -1, -1},               // 8-6
    }};
    for (const Step& s : steps) {
        PlayPoints(std::string(1, s.point));
        EXPECT_EQ(GameInning::player_scores, s.p);
        EXPECT_EQ(GameInning::AI_player_scores, s.a);
        // The tie-break is over, so its rotation has no next serve to compare.
        if (s.server < 0) continue;
        EXPECT_EQ(GameRule::serve_player, s.server) << s.p << "-" << s.a;
        EXPECT_EQ(GameRule::serve_place, s.place) << s.p << "-" << s.a;
    }
    EXPECT_FALSE(GameRule::isSetDetermineVictory);
    EXPECT_EQ(GameInning::PlayerWinBigInningNum, 1);
    // The tie-break counts as one game: 8-6 in points is stored as 7-6 in games.
    EXPECT_EQ(GameInning::SetsStatistic_player[0], 7);
    EXPECT_EQ(GameInning::SetsStatistic_AI[0], 6);
}

TEST(ServePlace, NormalGamesAlternateSidesAndChangeServerAfterEachGame) {
    GameRule::serve_player = GameRule::PLAYER;
    GameRule::serve_place = GameRule::SERVE_PLACE_4_RIGHT;
    // The side follows the points played in the game: left after one, right after two.
    PlayPoints("P");
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_3_LEFT);
    PlayPoints("P");
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_4_RIGHT);
    PlayPoints("PP");  // game: the opponent serves from its right
    EXPECT_EQ(GameRule::serve_player, GameRule::AI_PLAYER);
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_1_RIGHT);
    PlayPoints("A");
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_2_LEFT);
}

// The length is a best-of number: 1, 3 and 5 end at one, two and three games won. PAPAP runs to
// 3-2, and AAPA ends at 1-3 in its fourth game.
struct QuickCase {
    int length;
    const char* games;
    int winner;
    int gamesPlayedBeforeEnd;  // games after which the match ended
};
void PrintTo(const QuickCase& c, std::ostream* os) { *os << c.games << " to " << c.length; }

class QuickMatch : public testing::TestWithParam<QuickCase> {};

TEST_P(QuickMatch, EndsWhenEitherSideHasEnoughGames) {
    const QuickCase& c = GetParam();
    test::Recorded& rec = test::Record();
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    GameRule::quickPlayerSetNumber = c.length;
    // A known state to start from, so that GAME_BEFORE_FINISH in the loop comes from the games
    // played there.
    GameState::currentGameState = GameState::GAME_RUNNING;
    std::string games(c.games);
    for (int i = 0; i < int(games.size()); ++i) {
        // One game at a time, so that an end that comes too early fails as well as one that comes
        // too late.
        PlayGames(games.substr(i, 1));
        const bool over = GameState::currentGameState == GameState::GAME_BEFORE_FINISH;
        EXPECT_EQ(over, i + 1 == c.gamesPlayedBeforeEnd) << "after game " << i + 1;
        if (over) break;
    }
    EXPECT_EQ(GameRule::lastWinner, c.winner);
    EXPECT_EQ(MatchHooks::Get().gameOverMode(), GameOverMode::GAME_OVER);
    // A quick match is decided in games, so neither side is credited with a set.
    EXPECT_EQ(GameInning::PlayerWinBigInningNum + GameInning::AIPlayerWinBigInningNum, 0);
    EXPECT_EQ(rec.sounds.back(), c.winner == GameRule::PLAYER ? AudioName::WinOneGame : AudioName::LoseGame_1);
}

INSTANTIATE_TEST_SUITE_P(OneTwoThreeGames, QuickMatch,
                         testing::Values(QuickCase{1, "P", GameRule::PLAYER, 1},
                                         QuickCase{1, "A", GameRule::AI_PLAYER, 1},
                                         QuickCase{3, "PAA", GameRule::AI_PLAYER, 3},
                                         QuickCase{3, "PP", GameRule::PLAYER, 2},
                                         QuickCase{5, "PAPAP", GameRule::PLAYER, 5},
                                         QuickCase{5, "AAPA", GameRule::AI_PLAYER, 4}));

TEST(QuickMatch, UnknownLengthNeverEnds) {
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    // No number of games won ends a match of length 2. The count reaches 10, so the tournament
    // rule that closes a set at 6-0 does not apply in this mode either.
    GameRule::quickPlayerSetNumber = 2;
    PlayGames("PPPPPPPPPP");
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 10);
    EXPECT_NE(GameState::currentGameState, GameState::GAME_BEFORE_FINISH);
}

// THREE_TWO_WIN takes two sets and FIVE_THREE_WIN three, for whichever side gets there first: PAA
// is lost 1-2, PAPAP is won 3-2.
struct MatchCase {
    int winMode;
    const char* sets;  // one letter per set, each won 6-0
    int winner;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.sets << " in mode " << c.winMode; }

class TournamentMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(TournamentMatch, DecidedBySetsToWin) {
    const MatchCase& c = GetParam();
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = 0;  // no round: no ranking points
    GameRule::currentGameWinMode = c.winMode;
    GameData::saveNumberOfGames(-1);
    std::string sets(c.sets);
    for (size_t i = 0; i < sets.size(); ++i) {
        EXPECT_NE(GameState::currentGameState, GameState::GAME_BEFORE_FINISH) << "decided before set " << i + 1;
        // Winning 6-0 keeps clear of 6-5 and 6-6, so the result does not depend on whether
        // tie-breaks are on.
        PlayGames(std::string(6, sets[i]));
    }
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_BEFORE_FINISH);
    EXPECT_EQ(GameRule::lastWinner, c.winner);
    // The index moves on after the deciding set too: a match of two sets leaves it at 2, one past
    // the last slot filled.
    EXPECT_EQ(GameInning::currentSetsNumber, int(sets.size()));
    for (size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(GameInning::SetsStatistic_player[i], sets[i] == 'P' ? 6 : 0);
    // The sets won are cleared when the match ends. The result has to be read from lastWinner and
    // the games kept per set.
    EXPECT_EQ(GameInning::PlayerWinBigInningNum + GameInning::AIPlayerWinBigInningNum, 0);
}

INSTANTIATE_TEST_SUITE_P(TwoAndThreeSets, TournamentMatch,
                         testing::Values(MatchCase{GameRule::THREE_TWO_WIN, "PP", GameRule::PLAYER},
                                         MatchCase{GameRule::THREE_TWO_WIN, "PAA", GameRule::AI_PLAYER},
                                         MatchCase{GameRule::FIVE_THREE_WIN, "PAPAP", GameRule::PLAYER},
                                         MatchCase{GameRule::FIVE_THREE_WIN, "AAA", GameRule::AI_PLAYER}));

// Games, sets, server and tie-break describe the situation before the first point; the points then
// lead to the score that the notice is about.
struct NoticeCase {
    const char* points;
    int pGames, aGames, pSets, aSets;
    int server;
    bool tieBreak;
    int notice;  // -1: none
};
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.points << " at " << c.pGames << "-" << c.aGames << " sets " << c.pSets << "-" << c.aSets
        << (c.server == GameRule::PLAYER ? " player serves" : " opponent serves") << (c.tieBreak ? " tie-break" : "");
}

class PointNotices : public testing::TestWithParam<NoticeCase> {};

TEST_P(PointNotices, AfterTheLastPoint) {
    const NoticeCase& c = GetParam();
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::currentGameWinMode = GameRule::THREE_TWO_WIN;
    // The situation is written straight into the statics, which saves playing whole sets to reach
    // it.
    GameInning::PlayerWinSmallInningNum = c.pGames;
    GameInning::AIPlayerWinSmallInningNum = c.aGames;
    GameInning::PlayerWinBigInningNum = c.pSets;
    GameInning::AIPlayerWinBigInningNum = c.aSets;
    GameRule::serve_player = c.server;
    GameRule::isSetDetermineVictory = c.tieBreak;
    std::string points(c.points);
    // The lead-up is played before recording starts. AAAPP passes 15-40, which has a notice of its
    // own, and the list must hold just the one for 30-40.
    PlayPoints(points.substr(0, points.size() - 1));
    test::Recorded& rec = test::Record();
    PlayPoints(points.substr(points.size() - 1));
    if (c.notice < 0)
        EXPECT_TRUE(rec.breakPoints.empty());
    else
        EXPECT_EQ(rec.breakPoints, std::vector<int>{c.notice});
}

// These name the server of a case. The letters in the points strings say who wins each point.
constexpr int P = GameRule::PLAYER, A = GameRule::AI_PLAYER;
// ONE and TWO are the leader's chances: 30-40 gives ONE, 15-40 gives TWO. The biggest stake is
// named: at 4-5 the game would also win the set, and with sets at 0-1 the match. A break point
// needs the receiver to lead, but set and match points are shown for the server too, as in PPPA at
// 5-4. In a tie-break six points take the place of 40, so 6-5 is ONE and 4-6 is TWO.
INSTANTIATE_TEST_SUITE_P(
    Scores, PointNotices,
    testing::Values(NoticeCase{"AAAPP", 0, 0, 0, 0, P, false, BreakPointNotice::ONE_BREAK_POINT},
                    NoticeCase{"AAAP", 0, 0, 0, 0, P, false, BreakPointNotice::TWO_BREAK_POINT},
                    NoticeCase{"AAAPP", 0, 0, 0, 0, A, false, -1},  // the server's own game point
                    NoticeCase{"PPPAA", 0, 0, 0, 0, A, false, BreakPointNotice::ONE_BREAK_POINT},
                    NoticeCase{"PPPA", 0, 0, 0, 0, A, false, BreakPointNotice::TWO_BREAK_POINT},
                    NoticeCase{"AAAPP", 4, 5, 0, 0, A, false, BreakPointNotice::ONE_SET_POINT},
                    NoticeCase{"AAAP", 4, 5, 0, 1, A, false, BreakPointNotice::TWO_MATCH_POINT},
                    NoticeCase{"PPPA", 5, 4, 1, 0, P, false, BreakPointNotice::TWO_MATCH_POINT},
                    NoticeCase{"PPPAA", 5, 4, 0, 1, P, false, BreakPointNotice::ONE_SET_POINT},
                    NoticeCase{"PPP", 0, 0, 0, 0, A, false, -1},       // 40-0
                    NoticeCase{"PPPAAA", 0, 0, 0, 0, A, false, -1},    // deuce
                    NoticeCase{"PPPAAAP", 0, 0, 0, 0, A, false, -1},   // advantage
                    NoticeCase{"PPPPPPAAAAA", 6, 6, 0, 0, P, true, BreakPointNotice::ONE_SET_POINT},
                    NoticeCase{"AAAAAAPPPP", 6, 6, 1, 1, P, true, BreakPointNotice::TWO_MATCH_POINT},
                    NoticeCase{"PPP", 6, 6, 0, 0, P, true, -1}));

// The sums count chances to win the game, the successes those converted, judged by the score
// before each point. Winning at 40-15 adds two to both; losing there adds one to the sum. PPPAAP
// thus gives 1 for the point lost at 40-15 and 1 for the point won at 40-30, so 2 chances and 1
// success.
struct BreakStatCase {
    const char* points;
    int pSum, pSuccess, aSum, aSuccess;
};
void PrintTo(const BreakStatCase& c, std::ostream* os) { *os << c.points; }

class GamePointStatistics : public testing::TestWithParam<BreakStatCase> {};

TEST_P(GamePointStatistics, CountedBeforeThePoint) {
    const BreakStatCase& c = GetParam();
    TournamentFromLove();
    PlayPoints(c.points);
    EXPECT_EQ(GameInning::BreakPointsSum_player, c.pSum);
    EXPECT_EQ(GameInning::BreakPointsSuccess_player, c.pSuccess);
    EXPECT_EQ(GameInning::BreakPointsSum_AI, c.aSum);
    EXPECT_EQ(GameInning::BreakPointsSuccess_AI, c.aSuccess);
}

INSTANTIATE_TEST_SUITE_P(Scores, GamePointStatistics,
                         testing::Values(BreakStatCase{"PPPP", 0, 0, 0, 0},    // from 40-0: nothing
                                         BreakStatCase{"PPPAP", 2, 2, 0, 0},   // won at 40-15
                                         BreakStatCase{"PPPAAP", 2, 1, 0, 0},  // lost at 40-15, won at 40-30
                                         BreakStatCase{"PPPAA", 1, 0, 0, 0},   // lost at 40-15
                                         BreakStatCase{"PPPAAA", 2, 0, 0, 0},  // lost at 40-15 and 40-30
                                         BreakStatCase{"AAAPA", 0, 0, 2, 2}));

TEST(Statistics, PointsWonAndNoWinners) {
    // The sixth point wins a game at 4-2 and the last four belong to the next one, so the totals
    // have to outlive the reset of the score.
    PlayPoints("PAPPAPAAAP");
    EXPECT_EQ(GameInning::TotalPointWon_player, 5);
    EXPECT_EQ(GameInning::TotalPointWon_AI, 5);
    // Points played through the helper add to the points won but not to the winners.
    EXPECT_EQ(GameInning::winners_player + GameInning::winners_AI, 0);
}

TEST(Statistics, TieBreakGamePointsUseSix) {
    TournamentFromLove();
    // Switched on by hand at 0-0 in games, so winning the tie-break makes it 1-0 and the game
    // count stays readable. The points lost from 6-0 to 6-3 add no chances.
    GameRule::isSetDetermineVictory = true;
    PlayPoints("PPPPPPAAAAAP");  // lost at 6-4 (1 chance), won at 6-5 (1 more, converted)
    EXPECT_EQ(GameInning::BreakPointsSum_player, 2);
    EXPECT_EQ(GameInning::BreakPointsSuccess_player, 1);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 1);
}

TEST(Sounds, ByOutcome) {
    test::Recorded& rec = test::Record();
    PlayPoints("P");
    EXPECT_EQ(rec.sounds, std::vector<AudioName>{AudioName::Clamp});
    // Cleared so that the next check sees the opponent's point alone, which makes no sound.
    rec.sounds.clear();
    PlayPoints("A");
    EXPECT_TRUE(rec.sounds.empty());
    // The score is 1-1 here, so three more points make four against one and end the game.
    PlayPoints("AAA");  // the opponent's game
    EXPECT_EQ(rec.sounds.back(), AudioName::LoseGame_1);
}

TEST(ServeFaults, SecondFaultGivesThePointToTheReceiver) {
    GameRule::serve_player = GameRule::AI_PLAYER;
    // The number of faults so far, set by hand. At 1 the server may serve again; at 2 the point is
    // over and fail_Player names the server as the side that lost it.
    GameRule::currentServeFailNum = 1;
    GameRule::ServeFailRestartServe();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_BEGIN_SERVE);
    GameRule::currentServeFailNum = 2;
    GameRule::ServeFailRestartServe();
    // GAME_OVER is the end of a point here; the end of a match is GAME_BEFORE_FINISH.
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_OVER);
    EXPECT_EQ(GameRule::fail_Player, GameRule::AI_PLAYER);
    // Preparing the next serve clears the faults, or the next server would start with two.
    GameRule::SetServePlace();
    EXPECT_EQ(GameRule::currentServeFailNum, 0);
}

struct DestinationCase {
    int place;
    float x, z;
};
void PrintTo(const DestinationCase& c, std::ostream* os) { *os << "place " << c.place; }

class ServeTarget : public testing::TestWithParam<DestinationCase> {};

// The middle of the receiver's service box on the far side of the net.
TEST_P(ServeTarget, ByServePlace) {
    GameRule::serve_place = GetParam().place;
    const glm::vec3 target = GameRule::GetDestinationPoint();
    EXPECT_NEAR(target.x, GetParam().x, 1e-4);
    EXPECT_FLOAT_EQ(target.y, 0.f);
    EXPECT_NEAR(target.z, GetParam().z, 1e-4);
}

// The z value depends on who serves: the opponent's places 1 and 2 aim at 20.14277, the player's
// places 3 and 4 at 7.443431. Places 1 and 3 share one x, and 2 and 4 the other. 7 is no serve
// place and gives the zero point.
INSTANTIATE_TEST_SUITE_P(Places, ServeTarget,
                         testing::Values(DestinationCase{GameRule::SERVE_PLACE_1_RIGHT, -1.508624f, 20.14277f},
                                         DestinationCase{GameRule::SERVE_PLACE_2_LEFT, 2.650565f, 20.14277f},
                                         DestinationCase{GameRule::SERVE_PLACE_3_LEFT, -1.508624f, 7.443431f},
                                         DestinationCase{GameRule::SERVE_PLACE_4_RIGHT, 2.650565f, 7.443431f},
                                         DestinationCase{7, 0.f, 0.f}));

TEST(SortArray, SortsOnlyTheFirstEntries) {
    // The last entry is the smallest, so sorting all five would bring it to the front. With a
    // count of 4 it stays where it is, and a count of 0 changes nothing.
    std::array<int, 5> a = {5, 3, 9, 1, 0};
    GameRule::sortArray(a.data(), 4);
    EXPECT_EQ(a, (std::array<int, 5>{1, 3, 5, 9, 0}));
    GameRule::sortArray(a.data(), 0);
    EXPECT_EQ(a, (std::array<int, 5>{1, 3, 5, 9, 0}));
}

}  // namespace
}  // namespace game
