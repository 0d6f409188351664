#pragma once

namespace game {

// Registers the four court models under their resource paths
// ("court/Version_1/Hardcourt_Prefab", "Meadow_Prefab", "RED_Prefab", "US_Prefab").
struct CourtPrefabs {
    static void Register();
    CourtPrefabs() = delete;
};

}  // namespace game
