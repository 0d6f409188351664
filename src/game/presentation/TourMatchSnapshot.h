#pragma once

namespace game {

// Writes the running tournament match into the saved record of the current
// tournament so that it can be resumed from the World Tour screens: format,
// points, sets, games, round, opponent, draw, server, per-set games,
// statistics and tie-break flag, then one flush.
class TourMatchSnapshot {
public:
    static constexpr int kKeepState = -2;

    // saveState: the World Tour save state stored right after the format
    // (1 for a match left in play), or kKeepState to store none.
    // changeOpponent: a match with no point played yet is resumed against
    // another entrant of the draw (the opponent column swapped with a random row 0..14).
    static void Write(int saveState, bool changeOpponent);

    // No set, game or point of the match has been played.
    static bool NotStarted();

    TourMatchSnapshot() = delete;
};

}  // namespace game
