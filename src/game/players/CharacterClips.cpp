#include "game/players/CharacterClips.h"

namespace game {

float CharacterClips::StartOf(int clip, bool opponent) {
    auto late = [clip](const auto& list) {
        for (int c : list)
            if (c == clip) return true;
        return false;
    };
    return (opponent ? late(kOpponentLateStarts) : late(kPlayerLateStarts)) ? 0.2f : 0.1f;
}

std::string_view CharacterClips::NameOf(int index, bool male) {
    if (index < 0 || index >= kClipCount) return {};
    return kClips[index].name.empty() ? IdleState(male) : kClips[index].name;
}

}  // namespace game
