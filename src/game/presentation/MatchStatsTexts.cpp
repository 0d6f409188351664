/*
 * Formats both sides' GameInning counters into whichever labels are bound; the two formatters are
 * static, so they can be used without a panel.
 */
#include "game/presentation/MatchStatsTexts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/ui/UiText.h"
#include "game/match/GameInning.h"

namespace game {
namespace {

// A panel may leave a label out: a null one is skipped.
void Set(eng::UiText* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

std::string MatchStatsTexts::FirstServeText(int in, int played) {
    if (played == 0) return "--";
    char text[32];
    // The 64-bit product cannot overflow, and the integer division drops the fraction before
    // formatting: 2 in of 3 gives 200 / 3 = 66, shown as "66.0%".
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(int64_t{in} * 100 / played));
    return text;
}

std::string MatchStatsTexts::SpeedText(float kmh) {
    char text[32];
    // NaN or infinity prints as "0.0km/h".
    std::snprintf(text, sizeof text, "%.1fkm/h", static_cast<double>(std::isfinite(kmh) ? kmh : 0.f));
    return text;
}

void MatchStatsTexts::Fill() const {
    using G = GameInning;
    Set(guiFirstServe_Player, FirstServeText(G::firstServeSuccess_player, G::firstServeSum_player));
    Set(guiFirstServe_AI, FirstServeText(G::firstServeSuccess_AI, G::firstServeSum_AI));
    Set(guiAces_Player, std::to_string(G::aces_player));
    Set(guiAces_AI, std::to_string(G::aces_AI));
    Set(guiFastestServe_Player, SpeedText(G::serveFastest_player));
    Set(guiFastestServe_AI, SpeedText(G::serveFastest_AI));
    Set(guiTotalPointsWon_Player, std::to_string(G::TotalPointWon_player));
    Set(guiTotalPointsWon_AI, std::to_string(G::TotalPointWon_AI));
    // Successes over chances, so 1 of 3 reads "1/3".
    Set(guiBreakPoint_Player, std::to_string(G::BreakPointsSuccess_player) + "/" + std::to_string(G::BreakPointsSum_player));
    Set(guiBreakPoint_AI, std::to_string(G::BreakPointsSuccess_AI) + "/" + std::to_string(G::BreakPointsSum_AI));
}

}  // namespace game
