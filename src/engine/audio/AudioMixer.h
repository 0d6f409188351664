#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/World.h"

namespace eng {

class AudioClip;

// One sound of an AudioSource as the mixer sees it. Every field is read and
// written under the mixer's lock.
struct AudioVoice {
    const AudioClip* clip = nullptr;
    int64_t position = 0;  // next sample to play
    float volume = 1.f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
};

// The mixer: adds up every playing voice on SDL's audio callback, then a
// limiter holds the sum below kCeiling, so however many sounds meet nothing
// reaches full scale and clips. Headless runs and machines without an audio
// device have no callback; the voices then move on by the frame's unscaled
// time, so the game hears the same "is playing" and positions either way.
// In the background the device is paused: nothing is heard and every voice
// picks up where it stopped on return.
class AudioMixer : public EngineSystem {
public:
    static constexpr float kCeiling = 0.891f;         // -1 dBFS
    static constexpr float kReleaseSeconds = 0.12f;   // the limiter lets go over this time

    // Hears what is mixed when there is no device (level meters, tests): the
    // frame's samples are then mixed for real and handed over at frame end.
    using OutputListener = std::function<void(const float* samples, int count)>;
    void SetOutputListener(OutputListener listener);

    static AudioMixer& Instance();
    static void ResetStatics();

    void Register(AudioVoice* voice);
    void Unregister(AudioVoice* voice);
    std::mutex& lock() { return mutex_; }
    bool hasDevice() const { return device_ != 0; }

    // Moves every voice on by `frames` samples, adding them into `out` when it
    // is given. Takes the lock.
    void Mix(float* out, int frames);

    void OnFrameEnd() override;
    void OnApplicationPause(bool paused) override;

private:
    AudioMixer() = default;
    void Start();
    void Shutdown();
    static void Callback(void* self, uint8_t* stream, int bytes);
    void Limit(float* out, int frames);

    std::mutex mutex_;
    std::vector<AudioVoice*> voices_;
    uint32_t device_ = 0;
    bool started_ = false;
    double pendingSamples_ = 0.0;  // game-clock advance below one sample
    float limiterGain_ = 1.f;
    OutputListener listener_;
    std::vector<float> listened_;
};

}  // namespace eng
