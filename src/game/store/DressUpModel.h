#pragma once
#include <span>
#include <string_view>

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

// What both preview models share: showing, hiding and texturing one part,
// and the walk of the preview.
class DressUpModel {
public:
    enum Ani : int { ANI_WALK = 0, ANI_STOP = 1 };
    static constexpr float kWalkFade = 0.1f;  // seconds

    // Shows the part with the texture at `path` (nothing when path is empty).
    static void Dress(eng::GameObject* part, std::string_view path);
    static void Show(eng::GameObject* part, bool shown);
    // Shows or hides the plain neck, in the texture the skin part wears now.
    static void DressNeck(eng::GameObject* neck, eng::GameObject* skin, bool shown);
    // The texture path of `value` in `table`, or empty for an out-of-range value.
    static std::string_view PathAt(std::span<const std::string_view> table, int value);
    static void PlayAnimation(eng::Animator* animator, int ani);

    DressUpModel() = delete;
};

}  // namespace game
