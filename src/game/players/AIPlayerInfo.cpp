/*
 * Delegates the range check, with 32 as bound and 0 as fallback.
 */
#include "game/players/AIPlayerInfo.h"

#include "engine/core/CheckedIndex.h"

namespace game {

int AIPlayerInfo::CheckedSlot(int slot) { return eng::CheckedIndex(slot, kRosterSize, 0, "roster slot"); }

}  // namespace game
