#pragma once
// What the match benchmarks share: a fresh seeded match scene with the
// autoplayer on the human side, as the command line's autoplayed quick match
// starts it, and the tests of where the match is.
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/GameRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "game/content/GameContent.h"
#include "game/match/GameState.h"
#include "game/match/TennisState.h"
#include "game/players/AutoPlayer.h"

namespace bench {

constexpr float kFrame = 1.f / 60.f;

// The saved data of the benchmarks' player, in a scratch folder.
inline std::string SavedDataDir() { return (std::filesystem::temp_directory_path() / "baseline_bench_match").string(); }

// Everything but the scene itself, which the caller builds (and may time).
// A fresh player starts with no saved data; a returning one finds what the
// last match saved (the keys a point writes then exist already).
inline void PrepareMatch(uint32_t seed, bool headless, bool freshPlayer = true) {
    eng::Prefs::Store().Flush();  // what the last match wrote, as leaving it would
    eng::World::Instance().Clear();
    eng::ResetAllStatics();
    if (freshPlayer) std::filesystem::remove_all(SavedDataDir());
    std::filesystem::create_directories(SavedDataDir());
    eng::Application::dataDir = SavedDataDir();
    eng::Prefs::Open(eng::Prefs::DefaultPath());
    eng::Application::headless = headless;
    app::UseDeterministicClock(seed);
    eng::RenderSystem::SetSuspended(headless);
    eng::Log::SetEcho(false);
    game::RegisterGameContent();
    game::AutoPlayer::Start(0.7f, seed);
}

inline void StartMatch(uint32_t seed, bool freshPlayer = true) {
    PrepareMatch(seed, true, freshPlayer);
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
