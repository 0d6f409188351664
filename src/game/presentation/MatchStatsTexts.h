#pragma once
#include <string>

namespace eng {
class UiText;
}

namespace game {

// The ten statistics texts of both sides (first serve, aces, fastest serve,
// points won, break points) that the statistics block and the quick-match
// result panel show alike.
struct MatchStatsTexts {
    eng::UiText *guiFirstServe_Player = nullptr, *guiFirstServe_AI = nullptr;
    eng::UiText *guiAces_Player = nullptr, *guiAces_AI = nullptr;
    eng::UiText *guiFastestServe_Player = nullptr, *guiFastestServe_AI = nullptr;
    eng::UiText *guiTotalPointsWon_Player = nullptr, *guiTotalPointsWon_AI = nullptr;
    eng::UiText *guiBreakPoint_Player = nullptr, *guiBreakPoint_AI = nullptr;

    void Fill() const;

    // "77.0%" for 7 in of 9 (whole percent, one decimal), "--" when none was played.
    static std::string FirstServeText(int in, int played);
    // One decimal followed by "km/h".
    static std::string SpeedText(float kmh);
};

}  // namespace game
