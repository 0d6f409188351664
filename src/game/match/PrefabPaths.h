#pragma once
#include <array>
#include <string_view>

#include "game/data/CatalogueCounts.h"

namespace game {

// The resource paths of the match's models: the court of each court number
// (the saved choice) and the figures of the player and the opponent for
// either character. Kept with the match, which preloads and builds them; the
// store reads them as Store's own.
struct PrefabPaths {
    static constexpr std::array<std::string_view, CatalogueCounts::kCourts> ground = {
        "court/Version_1/Hardcourt_Prefab", "court/Version_1/Meadow_Prefab", "court/Version_1/RED_Prefab",
        "court/Version_1/US_Prefab"};
    static constexpr std::string_view AI_man_player = "player/AI_man_prefab";
    static constexpr std::string_view man_player = "player/player_man_prefab";
    static constexpr std::string_view AI_girl_player = "player/AI_girl_prefab";
    static constexpr std::string_view girl_player = "player/player_girl_prefab";

    PrefabPaths() = delete;
};

}  // namespace game
