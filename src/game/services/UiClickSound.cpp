/*
 * Gives a widget a press sound chosen by a voice, and picks the clip from whichever sound
 * component is alive, the match's or the menus'. On attaches the component and its listener, Set
 * changes the voice later, and Play does the choosing at each press.
 */
#include "game/services/UiClickSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSelectable.h"
#include "game/services/AudioController.h"
#include "game/services/AudioControllerUI.h"

namespace game {

UiClickSound* UiClickSound::On(eng::UiSelectable* widget, Voice voice) {
    if (!widget) return nullptr;
    auto* sound = widget->gameObject().AddComponent<UiClickSound>();
    sound->voice = voice;
    // Both live on the widget's object and go with it.
    widget->AddPressListener([sound] { Play(sound->voice); });
    return sound;
}

void UiClickSound::Set(eng::Component* widget, Voice voice) {
    if (!widget) return;
    // A widget that never went through On is left silent.
    if (auto* sound = widget->gameObject().GetComponent<UiClickSound>()) sound->voice = voice;
}

void UiClickSound::Play(Voice voice) {
    AudioControllerUI* menu = AudioControllerUI::instance;
    AudioController* match = AudioController::instance;
    // The plain click prefers the match's component; with neither alive it plays nothing.
    auto click = [&] {
        if (match) match->PlaySound(AudioName::ButtonPress);
        else if (menu) menu->PlaySound(AudioNameUI::ButtonPress);
    };
    switch (voice) {
        case Back:
            if (menu) menu->PlaySound(AudioNameUI::BackButton);
            else click();
            break;
        case Coin:
            if (menu) menu->PlaySound(AudioNameUI::Coin);
            else click();
            break;
        // Unlike the voices above, this one falls back to the match's own purchase clip, not to
        // the plain click.
        case BuyProps:
            if (menu) menu->PlaySound(AudioNameUI::BuyProps);
            else if (match) match->PlaySound(AudioName::BuyProps);
            break;
        default: click(); break;
    }
}

}  // namespace game
