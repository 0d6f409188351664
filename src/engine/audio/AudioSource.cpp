/*
 * Controls one voice that the mixer plays. The source owns both clip and voice, while the mixer
 * holds a bare pointer to the voice from construction to destruction. The voice's fields are
 * touched only under the mixer's lock, since mixing may run on the audio thread.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"

namespace eng {

namespace {
using Guard = std::lock_guard<std::mutex>;
std::mutex& Lock() { return AudioMixer::Instance().lock(); }
}  // namespace

AudioSource::AudioSource() : voice_(std::make_unique<AudioVoice>()) { AudioMixer::Instance().Register(voice_.get()); }

// Runs before the members are destroyed, so the mixer lets go of the voice while it still exists.
AudioSource::~AudioSource() { AudioMixer::Instance().Unregister(voice_.get()); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // With sound, clips are made up front so that no first play stalls a frame.
    if (clip && !Application::headless) clip->Prepare();
    // Taken only after Prepare, so making samples does not hold up the mixer. The clip and the
    // voice's pointer to it then change under one lock, and no mix sees the old pointer after its
    // clip is released.
    Guard g(Lock());
    clip_ = std::move(clip);
    voice_->clip = clip_.get();
    voice_->playing = false;
    voice_->paused = false;
    voice_->position = 0;
}

bool AudioSource::loop() const {
    Guard g(Lock());
    return voice_->loop;
}

void AudioSource::SetLoop(bool loop) {
    Guard g(Lock());
    voice_->loop = loop;
}

float AudioSource::volume() const {
    Guard g(Lock());
    return voice_->volume;
}

void AudioSource::SetVolume(float volume) {
    Guard g(Lock());
    voice_->volume = volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume);
}

void AudioSource::Play() {
    // An inactive object makes no sound, as a switched-off speaker would.
    if (!clip_ || !isActiveAndEnabled() || clip_->missing()) return;
    Guard g(Lock());
    voice_->position = 0;
    voice_->paused = false;
    voice_->playing = true;
}

void AudioSource::Stop() {
    Guard g(Lock());
    voice_->playing = false;
    voice_->paused = false;
    voice_->position = 0;
}

void AudioSource::Pause() {
    Guard g(Lock());
    // A stopped source is not marked, so pausing it has no effect. A paused voice keeps playing
    // set, which is how isPaused tells it from a stopped one.
    if (voice_->playing) voice_->paused = true;
}

void AudioSource::UnPause() {
    Guard g(Lock());
    voice_->paused = false;
}

bool AudioSource::isPlaying() const {
    Guard g(Lock());
    return voice_->playing && !voice_->paused;
}

bool AudioSource::isPaused() const {
    Guard g(Lock());
    return voice_->playing && voice_->paused;
}

float AudioSource::time() const {
    Guard g(Lock());
    return static_cast<float>(voice_->position) / AudioClip::kSampleRate;
}

}  // namespace eng
