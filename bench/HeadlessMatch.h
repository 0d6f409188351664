#pragma once
// What the match benchmarks share: a fresh seeded match scene with the
// autoplayer on the human side, as the command line's autoplayed quick match
// starts it, and the tests of where the match is.
#include <cstdint>

#include "app/GameRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/content/GameContent.h"
#include "game/match/GameState.h"
#include "game/match/TennisState.h"
#include "game/players/AutoPlayer.h"

namespace bench {

constexpr float kFrame = 1.f / 60.f;

// Everything but the scene itself, which the caller builds (and may time).
inline void PrepareMatch(uint32_t seed, bool headless) {
    eng::World::Instance().Clear();
    eng::ResetAllStatics();
    eng::Application::headless = headless;
    app::UseDeterministicClock(seed);
    eng::RenderSystem::SetSuspended(headless);
    eng::Log::SetEcho(false);
    game::RegisterGameContent();
    game::AutoPlayer::Start(0.7f, seed);
}

inline void StartMatch(uint32_t seed) {
    PrepareMatch(seed, true);
    eng::World::Instance().LoadSceneNow("hardcourt");
}

inline bool MatchOver() {
    return eng::Time::timeScale() == 0.f && game::GameState::currentGameState == game::GameState::GAME_NULL;
}

inline bool InRally() {
    using game::TennisState;
    const int s = TennisState::currentState;
    return s == TennisState::TENNIS_STATE_IS_RUNNING_TO_AI || s == TennisState::TENNIS_STATE_IS_RUNNING_TO_ME ||
           s == TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE ||
           s == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE || s == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE;
}

}  // namespace bench
