#pragma once

namespace game {

// The between-matches record of a World Tour tournament: the round, the
// player's next opponent and the 32 entries of the draw, written by the
// round screen, the pre-match screen and the loader, and read back by the draw.
class TourRecord {
public:
    // Stores the round, the opponent and the draw of the chosen tournament n.
    static void Write(int n);
    // The draw back from the saved record of n into the table.
    static void LoadDraw(int n);
    // Whether the current round is the first one of both kinds.
    static bool AtFirstMatch();

    TourRecord() = delete;
};

}  // namespace game
