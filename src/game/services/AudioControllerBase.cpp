/*
 * Keeps the bookkeeping shared by the sound components: which looping sources have been requested,
 * and whether the pausable source was sounding. The loop lists hold plain pointers and record
 * requests, not playback, so a source stays listed while its switch is off and can be played again
 * later. PauseSounds must run before ResumeSounds, which acts on the flags it leaves.
 */
#include "game/services/AudioControllerBase.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/data/GameData.h"

namespace game {

bool AudioControllerBase::SoundOn() { return GameData::readSound(); }
bool AudioControllerBase::MusicOn() { return GameData::readMusic(); }

void AudioControllerBase::StopAll(const std::vector<eng::AudioSource*>& list) {
    for (eng::AudioSource* s : list) s->Stop();
}

void AudioControllerBase::PlayAll(const std::vector<eng::AudioSource*>& list) {
    for (eng::AudioSource* s : list) s->Play();
}

void AudioControllerBase::AddToLooplist(eng::AudioSource* source, bool isMusic) {
    if (!source) return;
    auto& list = isMusic ? currentLoopAudioList_Music : currentLoopAudioList_Effect;
    // A source is listed once however often it is requested, so PlayAll starts it only once.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioControllerBase::RemoveFromLoopList(eng::AudioSource* source, bool isMusic) {
    auto& list = isMusic ? currentLoopAudioList_Music : currentLoopAudioList_Effect;
    list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

void AudioControllerBase::Reset() {
    currentLoopAudioList_Music.clear();
    currentLoopAudioList_Effect.clear();
}

void AudioControllerBase::PauseSounds() {
    for (int i = 0; i < WILL_PAUSE_AUDIO_COUNT; ++i) {
        eng::AudioSource* s = willPauseAudioList[i];
        if (!s) continue;
        // Read before Pause, which changes what isPlaying reports. A source that is not playing
        // but whose time reads 12.5 counts as sounding; one at 0.005 does not.
        isAudioPlayingList[i] = s->isPlaying() || s->time() > 0.01f;
        s->Pause();
    }
}

void AudioControllerBase::ResumeSounds() {
    for (int i = 0; i < WILL_PAUSE_AUDIO_COUNT; ++i) {
        eng::AudioSource* s = willPauseAudioList[i];
        if (!s || !isAudioPlayingList[i]) continue;
        // Back where it was paused; a source that was stopped meanwhile starts over.
        if (s->isPaused())
            s->UnPause();
        else
            s->Play();
    }
}

}  // namespace game
