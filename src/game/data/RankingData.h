#pragma once
#include <array>

namespace game {

// The saved career ranking and World Tour progress: the ranking points of
// the 32 roster slots (the player's own slot included), the places they
// give, the places when the current tournament was entered, and per
// tournament whether it is locked, passed and won. Reach these through GameData.
class RankingData {
public:
    static constexpr int kSlots = 32;
    static constexpr int kTournaments = 14;
    using PerSlot = std::array<int, kSlots>;
    using PerTournament = std::array<int, kTournaments>;

    static PerSlot AICurrentScores;      // ranking points by roster slot
    static PerSlot scoresRanking;        // place by slot, 1 for the first once ranked
    static PerSlot worldRanking;         // slot by place, place 0 first
    static PerSlot scoresRankingBefore;  // places when the tournament was entered
    static PerTournament worldTourLock;  // -1 unlocked, 1 locked
    static PerTournament worldTourHasPass;
    static PerTournament worldTourHasWinChampion;

    static PerSlot& readAICurrentScores();
    static void saveAICurrentScores(const PerSlot& newScore);  // then ranks
    static void saveAICurrentScores();                          // the mirror, then ranks
    static PerSlot& readRankingScores();
    static PerSlot& readWorldRanking();  // entries outside 0..31 give their place's index
    static void saveRankingScores();
    static void saveWorldRanking();
    static void saveRankingScores(const PerSlot& ranking);
    static void saveWorldRanking(const PerSlot& ranking);
    // Ranks the slots by points, most first; equal points keep the order the
    // swapping selection sort leaves them in.
    static void ScoresSystemRanking();
    static void saveScoresRankingBefore();
    static PerSlot& readScoresRankingBefore();

    static PerTournament& readWorldTourLock();
    static void SaveWorldTourLock(const PerTournament& newLock);
    static void SetUnlockNext();  // the first locked tournament opens
    static PerTournament& readWorldTourHasPass();
    static void saveWorldTourHasPass(const PerTournament& newPass);
    static void saveWorldTourHasPass(int index);  // passed, and the next locked one opens
    static PerTournament& readWorldTourWinChampion();
    static void saveWorldTourWinChampion(int index);
    static void resetWorldTourWinChampion();

    static const PerTournament& DefaultLocks();

    static void ResetStatics();
};

}  // namespace game
