/*
 * Sums the registered voices into one mono stream and moves their play positions on. The first
 * Register starts the mixer. From then on Mix is driven either by SDL's callback on its own
 * thread, or by OnFrameEnd when no device is open. The voice list and the voices are shared
 * between threads and guarded by mutex_, which Mix holds for its whole pass.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace eng {

static const bool kRegistered = RegisterStaticReset(&AudioMixer::ResetStatics);

AudioMixer& AudioMixer::Instance() {
    // Never destroyed: sources freed at exit still unregister.
    static AudioMixer* mixer = new AudioMixer;
    return *mixer;
}

void AudioMixer::ResetStatics() { Instance().Shutdown(); }

void AudioMixer::Start() {
    if (started_) return;
    // Set before the device is tried, so a failed start is not repeated for each new voice.
    started_ = true;
    World::Instance().AddSystem(this);
    if (Application::headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio: ") + SDL_GetError() + "; sounds follow the game clock");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioMixer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no changes allowed, SDL converts to the device's own format itself, and the callback
    // can count on mono floats at kSampleRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("no audio device: ") + SDL_GetError() + "; sounds follow the game clock");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused, so the callback starts only here.
    SDL_PauseAudioDevice(device_, 0);
}

void AudioMixer::Shutdown() {
    if (device_ != 0) {
        // Closing the device ends the callback, so the limiter's gain below is reset with no
        // mixing under way. The voices stay registered.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (started_) World::Instance().RemoveSystem(this);
    started_ = false;
    pendingSamples_ = 0.0;
    limiterGain_ = 1.f;
    listener_ = nullptr;
}

void AudioMixer::SetOutputListener(OutputListener listener) { listener_ = std::move(listener); }

void AudioMixer::Register(AudioVoice* voice) {
    Start();
    std::lock_guard<std::mutex> guard(mutex_);
    voices_.push_back(voice);
}

void AudioMixer::Unregister(AudioVoice* voice) {
    // Waits for a running Mix to finish, so once this returns the mixer no longer touches the
    // voice and its owner may free it.
    std::lock_guard<std::mutex> guard(mutex_);
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void AudioMixer::Mix(float* out, int frames) {
    if (out) std::fill(out, out + frames, 0.f);
    std::lock_guard<std::mutex> guard(mutex_);
    for (AudioVoice* v : voices_) {
        if (!v->playing || v->paused || !v->clip) continue;
        // With nothing to mix into, only the length counts: the samples are not made.
        const float* samples = out ? v->clip->samples().data() : nullptr;
        const int64_t count = static_cast<int64_t>(v->clip->sampleCount());
        // An empty clip has to leave here: with loop set, the loop below would never advance.
        if (count == 0) {
            v->playing = false;
            continue;
        }
        int done = 0;
        while (done < frames) {
            // A run ends at the buffer's or the clip's end, whichever is nearer. With 1024 frames
            // wanted, a looping clip of 1000 samples at position 600 gives 400, wraps to 0 and
            // gives 624 more.
            int64_t run = std::min<int64_t>(frames - done, count - v->position);
            if (out)
                for (int64_t i = 0; i < run; ++i) out[done + i] += samples[v->position + i] * v->volume;
            done += static_cast<int>(run);
            v->position += run;
            if (v->position < count) continue;
            // Reset for looping and finished voices alike, so a finished one reads time 0.
            v->position = 0;
            if (!v->loop) {
                v->playing = false;
                break;
            }
        }
    }
    if (out) Limit(out, frames);
}

// Peak limiting with no look-ahead: a sample that would pass the ceiling
// pulls the gain down at once, and the gain then glides back to 1, so loud
// moments are turned down smoothly instead of being clipped.
void AudioMixer::Limit(float* out, int frames) {
    // The share of the remaining way back to 1 covered per sample. After 0.12 s, or 5292 samples,
    // about 37% of a reduction is left.
    static const float kRecovery = 1.f - std::exp(-1.f / (kReleaseSeconds * AudioClip::kSampleRate));
    float gain = limiterGain_;
    for (int i = 0; i < frames; ++i) {
        const float level = std::fabs(out[i]);
        gain += (1.f - gain) * kRecovery;
        // A level of 1.782 at gain 1 passes the ceiling of 0.891, so the gain drops to 0.5 for
        // this very sample.
        if (level * gain > kCeiling) gain = kCeiling / level;
        out[i] = std::clamp(out[i] * gain, -kCeiling, kCeiling);
    }
    // Carried into the next block, so the gain does not jump where two buffers meet.
    limiterGain_ = gain;
}

void AudioMixer::Callback(void* self, uint8_t* stream, int bytes) {
    static_cast<AudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

void AudioMixer::OnApplicationPause(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioMixer::OnFrameEnd() {
    // An open device moves the voices on itself; doing it here too would play them at double
    // speed.
    if (device_ != 0) return;
    pendingSamples_ += static_cast<double>(Time::unscaledDeltaTime()) * AudioClip::kSampleRate;
    int whole = static_cast<int>(pendingSamples_);
    // The fraction waits for the next frame. A frame of 0.0101 s is 445.41 samples: 445 are mixed
    // and 0.41 is kept, so the voices do not drift behind the clock.
    pendingSamples_ -= whole;
    if (whole <= 0) return;
    if (!listener_) {
        Mix(nullptr, whole);
        return;
    }
    listened_.resize(static_cast<size_t>(whole));
    Mix(listened_.data(), whole);
    listener_(listened_.data(), whole);
}

}  // namespace eng
