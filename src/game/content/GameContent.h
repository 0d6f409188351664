#pragma once

namespace game {

// Registers every scene, prefab and generated asset the game reaches by name.
void RegisterGameContent();

}  // namespace game
