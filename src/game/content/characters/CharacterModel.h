#pragma once
#include <string_view>

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

// The four tennis figures (the human player and the opponent, male and
// female): a jointed body whose skin, clothes, face, hair, caps and racket are
// separate parts straight under the root, each with its own material, so an
// outfit shows, hides and re-textures them one by one. The player's figure
// holds a ball tagged "tennis_Player" in its left hand; the opponent's holds
// one at the same joint path (FigureJoints finds them).
class CharacterModel {
public:
    // Every figure's bare neck, a part of its own in the skin's texture; the
    // male figures show a collar in its place when their outfit has one.
    static constexpr std::string_view kPlainNeck = "RecyleNeck";
    static constexpr std::string_view kOpponentPlainNeck = "AI_RecyleNeck";

    // Registers the prefabs "player/player_man_prefab", "player/AI_man_prefab",
    // "player/player_girl_prefab" and "player/AI_girl_prefab".
    static void RegisterPrefabs();
    static void Build(eng::GameObject& root, bool male, bool opponent);

    // The part an outfit slot dresses (11 male slots, 7 female), as a name
    // straight under the figure's root; empty for a slot that does not exist.
    static std::string_view PartName(bool male, bool opponent, int slot);
    static std::string_view PlainNeckName(bool opponent);

    CharacterModel() = delete;
};

}  // namespace game
