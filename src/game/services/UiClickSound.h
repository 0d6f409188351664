#pragma once
#include "engine/core/Component.h"

namespace eng {
class UiSelectable;
}

namespace game {

// The sound a retained-UI button or tab makes when the player presses it,
// played through the menus' sound component (the match's where the menus'
// is missing), under the sound switch like every effect.
class UiClickSound : public eng::Component {
public:
    enum Voice { Click, Back, Coin, BuyProps };
    Voice voice = Click;

    // Gives the widget its sound.
    static UiClickSound* On(eng::UiSelectable* widget, Voice voice = Click);
    // Changes the voice of a widget that has a sound.
    static void Set(eng::Component* widget, Voice voice);
    static void Play(Voice voice);
};

}  // namespace game
