#pragma once

namespace game {

// What a finished match leaves in the saved career, written once as the
// match ends, before any panel waits for the player. A quick match won has
// its prize paid. In a tournament a run
// that goes on is between matches at the next round, with its draw; a run
// that has ended has its prize paid and no saved match. Going to the background or being killed
// on the result panel then neither resumes nor replays the finished match.
class MatchResult {
public:
    // Records the match just ended and flushes; a second call in the same
    // match does nothing.
    static void Keep();
    // The match of this scene has ended (its result is kept).
    static bool Ended();
    // A new match scene: nothing kept yet.
    static void Forget();
    static void ResetStatics();

    MatchResult() = delete;

private:
    static bool kept;
};

}  // namespace game
