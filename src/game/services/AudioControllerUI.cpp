/*
 * Plays the menus' clips, choosing the source by a switch on the name and the governing setting by
 * whether the clip is the menu music. The music goes on the base class's music loop list and fills
 * its one pause slot, so the music switch and pausing both act on it.
 */
#include "game/services/AudioControllerUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"

namespace game {

AudioControllerUI* AudioControllerUI::instance = nullptr;
static const bool kRegistered = eng::RegisterStaticReset(&AudioControllerUI::ResetStatics);

void AudioControllerUI::ResetStatics() { instance = nullptr; }

void AudioControllerUI::Awake() {
    AudioControllerBase::Awake();
    instance = this;
    // Copied once, so audioMenu must be set before the component wakes.
    willPauseAudioList[0] = audioMenu;
}

void AudioControllerUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

eng::AudioSource* AudioControllerUI::Source(AudioNameUI soundType) const {
    switch (soundType) {
        case AudioNameUI::MainMenu:
            return audioMenu;
        case AudioNameUI::ButtonPress:
            return audioButtonPress;
        case AudioNameUI::BackButton:
            return audioBackButton;
        case AudioNameUI::Coin:
            return audioCoin;
        case AudioNameUI::BuyProps:
            return audioBuyProps;
        default:
            return nullptr;  // MainMenu_Button and values outside the list
    }
}

void AudioControllerUI::PlaySound(AudioNameUI soundType) {
    eng::AudioSource* source = Source(soundType);
    if (!source) return;
    const bool music = soundType == AudioNameUI::MainMenu;
    if (soundType != AudioNameUI::ButtonPress && source->isPlaying()) return;
    // Done even with the music switch off, so TurnOnMusic can start the menu music later.
    if (source->loop()) AddToLooplist(source, music);
    if (music ? MusicOn() : SoundOn()) source->Play();
}

void AudioControllerUI::StopAllSounds() {
    // Stopped without asking whether it is playing; the loop below reaches only sources that
    // report they are.
    if (audioMenu) audioMenu->Stop();
    Reset();
    for (eng::AudioSource* s : {audioMenu, audioButtonPress, audioBackButton, audioCoin, audioBuyProps})
        if (s && s->isPlaying()) s->Stop();
}

void AudioControllerUI::StopSound(AudioNameUI soundType) {
    if (soundType != AudioNameUI::MainMenu || !audioMenu) return;
    audioMenu->Stop();
    // If it stayed listed, the next TurnOnMusic would start it again.
    RemoveFromLoopList(audioMenu, true);
}

}  // namespace game
