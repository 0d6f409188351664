#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
}

namespace game {

// What the match's and the menus' sound components share: the two lists of
// looping sources that the sound and music switches silence and restart, and
// the one source that pausing acts on.
class AudioControllerBase : public eng::Component {
public:
    static constexpr int WILL_PAUSE_AUDIO_COUNT = 1;

    std::vector<eng::AudioSource*> currentLoopAudioList_Music;
    std::vector<eng::AudioSource*> currentLoopAudioList_Effect;
    std::array<eng::AudioSource*, WILL_PAUSE_AUDIO_COUNT> willPauseAudioList{};
    std::array<bool, WILL_PAUSE_AUDIO_COUNT> isAudioPlayingList{};

    // Stop, or play again, every source of a loop list; the lists stay as they are.
    void TurnOffEffect() { StopAll(currentLoopAudioList_Effect); }
    void TurnOnEffect() { PlayAll(currentLoopAudioList_Effect); }
    void TurnOffMusic() { StopAll(currentLoopAudioList_Music); }
    void TurnOnMusic() { PlayAll(currentLoopAudioList_Music); }

    void AddToLooplist(eng::AudioSource* source, bool isMusic);
    void RemoveFromLoopList(eng::AudioSource* source, bool isMusic);
    void Reset();

    // Pause remembers whether the source was sounding (playing, or past its
    // first hundredth of a second); resume plays it again only then.
    void PauseSounds();
    void ResumeSounds();

protected:
    void Awake() override { isAudioPlayingList.fill(false); }
    // A sound effect or the music plays only while its switch is on.
    static bool SoundOn();
    static bool MusicOn();

private:
    static void StopAll(const std::vector<eng::AudioSource*>& list);
    static void PlayAll(const std::vector<eng::AudioSource*>& list);
};

}  // namespace game
