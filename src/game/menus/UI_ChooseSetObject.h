#pragma once
#include <array>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiToggle;
}  // namespace eng

namespace game {

// The five persisted settings: music, sound and tie-break switches (each an
// on and an off marker) and two pairs of choices, how a tournament set
// starts and how long a tournament match is.
class UI_ChooseSetObject : public eng::Component {
public:
    using Markers = std::array<eng::GameObject*, 2>;  // 0 the on marker, 1 the off marker
    using Pair = std::array<eng::UiToggle*, 2>;

    Markers music_on_off{};
    Markers sound_on_off{};
    Markers break_on_off{};
    Pair vvv{};   // 0: sets start at 4-4, 1: at 0-0
    Pair sets{};  // 0: three sets, 1: five sets

    void Show();
    void Hide();
    void Init();
    void OnClickMusic();
    void OnClickSound();
    void OnClickBreak();
    void OnClick_0V0();
    void OnClick_4V4();
    void OnClick_Sets3();
    void OnClick_Sets5();

    static UI_ChooseSetObject* Build(eng::GameObject* parent);

private:
    static void ShowMarkers(const Markers& markers, bool on);
};

}  // namespace game
