#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

// Clips nothing plays any more are freed with the other unused assets (on leaving a match).
static const bool kUnloaderRegistered = RegisterAssetUnloader([] { Assets<AudioClip>::UnloadUnused(); });

void AudioClip::Prepare() const {
    if (!make_) return;
    const Maker make = std::move(make_);
    make_ = nullptr;
    if (std::shared_ptr<AudioClip> made = make())
        samples_ = made.use_count() == 1 ? std::move(made->samples_) : made->samples();
    else
        missing_ = true;
}

bool AudioClip::missing() const {
    Prepare();
    return missing_;
}

const std::vector<float>& AudioClip::samples() const {
    Prepare();
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
        Log::Warning("cannot read sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, kSampleRate) < 0) {
        Log::Warning("cannot convert sound " + path + ": " + SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("cannot convert sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    std::string name = path.substr(path.find_last_of('/') + 1);
    return std::make_shared<AudioClip>(name.substr(0, name.find_last_of('.')), std::move(samples));
}

}  // namespace eng
