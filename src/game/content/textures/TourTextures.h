#pragma once

namespace game {

// Registers the World Tour list's generated pictures: each tournament's court
// seen from above in its own surface colours, and the cup of each kind of
// tournament, in silver and as won in gold.
void RegisterTourTextures();

}  // namespace game
