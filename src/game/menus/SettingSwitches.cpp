/*
 * Maps a setting number to its stored flag and, for music and sound, passes a change on to the
 * audio controller.
 */
#include "game/menus/SettingSwitches.h"

#include "game/data/GameData.h"
#include "game/services/AudioControllerUI.h"

namespace game {

bool SettingSwitches::IsOn(int setting) {
    switch (setting) {
        case TieBreak: return GameData::readIsTieBreak();
        case Music: return GameData::readMusic();
        case Sound: return GameData::readSound();
        default: return false;
    }
}

void SettingSwitches::Set(int setting, bool on) {
    AudioControllerUI* audio = AudioControllerUI::instance;
    // The save calls take 1 for on and -1 for off, not 1 and 0.
    const int value = on ? 1 : -1;
    switch (setting) {
        case TieBreak: GameData::saveIsTieBreak(value); break;
        case Music:
            // Saved before the controller is looked at, so the choice is kept even when there is
            // none.
            GameData::saveMusic(value);
            if (!audio) break;
            if (on) {
                audio->TurnOnMusic();
                audio->PlaySound(AudioNameUI::MainMenu);
            } else {
                audio->TurnOffMusic();
            }
            break;
        case Sound:
            GameData::saveSound(value);
            if (audio) on ? audio->TurnOnEffect() : audio->TurnOffEffect();
            break;
        default: break;
    }
}

}  // namespace game
