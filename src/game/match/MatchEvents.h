#pragma once

namespace game {

// The match's lines in the events file: state changes, scored points and the
// end of the match, each with the score as it stands.
struct MatchEvents {
    static void MatchState(int from, int to);
    static void RallyState(int from, int to);
    // `notice` is the BreakPointNotice shown after the point, or -1.
    static void Point(int loser, int notice);
    // The final score and both sides' first serves played and in.
    static void MatchEnd();
    // The same line when the player gives the match up: the opponent wins.
    static void Retired();

    MatchEvents() = delete;

private:
    static void EndLine(int winner, bool retired);
};

}  // namespace game
