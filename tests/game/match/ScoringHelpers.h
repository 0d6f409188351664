#pragma once
#include <string_view>
#include <vector>

#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"

namespace test {

// Scores points the way the point end does: 'P' the player wins the point,
// 'A' the opponent wins it.
inline void PlayPoints(std::string_view points) {
    for (char c : points) {
        game::GameRule::fail_Player = c == 'P' ? game::GameRule::AI_PLAYER : game::GameRule::PLAYER;
        game::GameRule::CountPlayerAndAIplayerScores();
        game::GameRule::SetServePlace();
    }
}

// Whole games, one letter per game, each won to love.
inline void PlayGames(std::string_view games) {
    for (char c : games) PlayPoints(c == 'P' ? "PPPP" : "AAAA");
}

// What the match core asked the HUD and the sound to show and play.
struct Recorded {
    std::vector<int> breakPoints;
    std::vector<int> middles;
    std::vector<game::AudioName> sounds;
};

inline Recorded& Record() {
    static Recorded recorded;
    recorded = {};
    auto& hooks = game::MatchHooks::Get();
    hooks.hudExists = [] { return true; };
    hooks.showBreakPoint = [](int n) { recorded.breakPoints.push_back(n); };
    hooks.showMiddle = [](int n) { recorded.middles.push_back(n); };
    hooks.playSound = [](game::AudioName s) { recorded.sounds.push_back(s); };
    return recorded;
}

}  // namespace test
