#pragma once
#include <array>

namespace game {

// The knock-out draw of a World Tour tournament on the round table (16 rows
// of two identities; row 0 is the player's match, and in every other row
// column 0 is the computer player who advances). Computer matches are
// decided in advance: of two players at least two places apart in strength
// the stronger goes through; between near equals the draw decides.
class TourDraw {
public:
    using Table = std::array<std::array<int, 2>, 16>;
    static constexpr int kPoolSize = 32;

    // A new first round of 16 (1000 event) or 32 (Grand Slam) entrants.
    // `ranking` gives the identity in each ranking place (place 0 first).
    static void FirstRound(Table& t, int player, bool grandSlam, const std::array<int, kPoolSize>& ranking);
    // The next round from the winners of rows 0..lastRow: the player meets the
    // first winner found outside the strongest `threshold`.
    static void Advance(Table& t, int lastRow, int threshold);
    static void SemiFinal(Table& t, int player);
    static void Final(Table& t);
    // The stronger of two computer players at least two places apart goes to column 0.
    static void GapRule(Table& t, int row);

    TourDraw() = delete;
};

}  // namespace game
