#pragma once
#include "game/services/AudioControllerBase.h"
#include "game/services/AudioName.h"

namespace game {

// The match's sounds: the rally's noises, the crowd, the jingles and the
// umpire's calls, one source per clip (set by the "AudioController" resource;
// any may be missing). Every clip counts as a sound effect.
class AudioController : public AudioControllerBase {
public:
    static AudioController* instance;

    eng::AudioSource* audioButtonPress = nullptr;
    eng::AudioSource* audioClamp = nullptr;
    eng::AudioSource* audioSurprise = nullptr;
    eng::AudioSource* audioBuyProps = nullptr;
    eng::AudioSource* audioTennisLand = nullptr;
    eng::AudioSource* audioHitTennis = nullptr;
    eng::AudioSource* audioHitOut = nullptr;
    eng::AudioSource* audioTennisCrapNet = nullptr;
    eng::AudioSource* audioLoseGame_1 = nullptr;
    eng::AudioSource* audioLoseGame_2 = nullptr;
    eng::AudioSource* audioWinGland = nullptr;
    eng::AudioSource* audioWinOneGame = nullptr;
    eng::AudioSource* audioAdvantage = nullptr;
    eng::AudioSource* audioAll = nullptr;
    eng::AudioSource* audioDeuce = nullptr;
    eng::AudioSource* audioDouble = nullptr;
    eng::AudioSource* audioFault = nullptr;
    eng::AudioSource* audioOut = nullptr;
    eng::AudioSource* audioReceiver = nullptr;
    eng::AudioSource* audioScores0 = nullptr;
    eng::AudioSource* audioScores15 = nullptr;
    eng::AudioSource* audioScores30 = nullptr;
    eng::AudioSource* audioScores40 = nullptr;
    eng::AudioSource* audioServer = nullptr;

    // Plays a clip from its start. Only the button click and the ball hit
    // restart while they sound; any other clip that is sounding is left alone.
    void PlaySound(AudioName soundType);
    // Empties the loop lists and stops the noises and jingles; the line calls
    // and the umpire's voice finish.
    void StopAllSounds();
    // Selects no source: nothing to stop.
    void StopSound(AudioName) {}

    // The source of a clip, or nullptr for a value outside the list.
    eng::AudioSource* Source(AudioName soundType) const;

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();
};

}  // namespace game
