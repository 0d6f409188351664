/*
 * Keeps currentVoice, the saved setting and the two faces in step: Sync reads the setting, Toggle
 * writes it, and both finish in ShowFace.
 */
#include "game/presentation/VoiceSwitch.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/services/AudioController.h"

namespace game {

void VoiceSwitch::Sync() {
    currentVoice = GameData::readSound() ? on : off;
    ShowFace();
}

void VoiceSwitch::Toggle() {
    // Taken before currentVoice changes, since the save and the audio call below depend on the old
    // state.
    const bool turnOff = currentVoice == on;
    currentVoice = turnOff ? off : on;
    GameData::saveSound(turnOff ? -1 : 1);
    if (AudioController::instance) {
        if (turnOff)
            AudioController::instance->TurnOffEffect();
        else
            AudioController::instance->TurnOnEffect();
    }
    ShowFace();
}

void VoiceSwitch::ShowFace() {
    if (objectVoiceOn) objectVoiceOn->SetActive(currentVoice == on);
    if (objectVoiceOff) objectVoiceOff->SetActive(currentVoice == off);
}

}  // namespace game
