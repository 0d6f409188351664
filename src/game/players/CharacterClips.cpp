/*
 * Answers lookups on the constant clip and stroke tables: the fraction a clip starts from, the
 * animator state it plays in, and the serve-return variant of a stroke.
 */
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

bool CharacterClips::HasReturnPose(int stroke) {
    switch (stroke) {
        case forehandAfterLand:
        case forehandDoubleAfterLand:
        case backhandAfterLand:
        case backhandDoubleAfterLand:
        case leftHandBackspin:
        case rightHandBackspin: return true;
        default: return false;
    }
}

std::string_view CharacterClips::ReturnStateOf(int stroke) {
    if (!HasReturnPose(stroke)) return {};
    // Named once, so playing a stroke in a match allocates nothing.
    static const std::array<std::string, kStrokeCount> names = [] {
        std::array<std::string, kStrokeCount> made;
        for (int s = 0; s < kStrokeCount; ++s) {
            // The part before '@' is shared by a stroke's states: "BackhandLowAfterLand@hit" gives
            // "BackhandLowAfterLand@return". Names are built for all strokes, but the guard above
            // lets out only those with a return pose.
            const std::string_view hit = kClips[kStrokes[s].hitClip].name;
            made[s] = std::string(hit.substr(0, hit.find('@'))).append("@return");
        }
        return made;
    }();
    return names[stroke];
}

std::string_view CharacterClips::NameOf(int index, bool male) {
    if (index < 0 || index >= kClipCount) return {};
    // Idle and IdleAgain have empty names in the table, because their state depends on the
    // figure's sex.
    return kClips[index].name.empty() ? IdleState(male) : kClips[index].name;
}

}  // namespace game
