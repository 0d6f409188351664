#pragma once
#include "game/services/AudioControllerBase.h"
#include "game/services/AudioNameUI.h"

namespace game {

// The menus' sounds: the looping menu music and the clicks, coin and
// purchase sounds (set by the "AudioControllerUI" resource). The music
// follows the music switch, the rest the sound switch.
class AudioControllerUI : public AudioControllerBase {
public:
    static AudioControllerUI* instance;

    eng::AudioSource* audioMenu = nullptr;
    eng::AudioSource* audioButtonPress = nullptr;
    eng::AudioSource* audioBackButton = nullptr;
    eng::AudioSource* audioCoin = nullptr;
    eng::AudioSource* audioBuyProps = nullptr;

    // Plays a clip from its start; only the button click restarts while it sounds.
    void PlaySound(AudioNameUI soundType);
    // Stops the music and every clip and empties the loop lists.
    void StopAllSounds();
    // Stops the music (and forgets it as a loop); other values do nothing.
    void StopSound(AudioNameUI soundType);

    eng::AudioSource* Source(AudioNameUI soundType) const;

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();
};

}  // namespace game
