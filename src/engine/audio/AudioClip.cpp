/*
 * Turns WAV data into mono float samples and makes a deferred clip's samples on first need. A
 * maker still held in make_ means the samples are not made yet, and known_ holds a length fixed
 * before they are. Open settles a clip of unknown length, and Prepare goes on to the samples
 * themselves. The const readers go through these two and change mutable members without a lock, so
 * a clip has to be prepared before another thread reads it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

// Clips nothing plays any more are freed with the other unused assets (on leaving a match).
static const bool kUnloaderRegistered = RegisterAssetUnloader([] { Assets<AudioClip>::UnloadUnused(); });

namespace {
// `length` bytes of `format` at `rate` as mono floats at `toRate`; empty when SDL cannot convert them.
std::vector<float> Convert(const Uint8* data, Uint32 length, SDL_AudioFormat format, Uint8 channels, int rate,
                           int toRate) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, channels, rate, AUDIO_F32SYS, 1, toRate) < 0) return {};
    // SDL converts in place and may need len_mult times the input's size on the way, so the buffer
    // is sized for the largest step, not for the result.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (length > 0) std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {};
    // Input already in the wanted format is not converted, and len_cvt then says nothing: the
    // length is the one that came in.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}
}  // namespace

void AudioClip::Take(const std::shared_ptr<AudioClip>& made) const {
    made->Prepare();
    // The samples are moved out only when this is the sole owner. A maker may hand out a clip that
    // others hold too, and that one must keep its samples.
    samples_ = made.use_count() == 1 ? std::move(made->samples_) : made->samples_;
}

void AudioClip::Open() const {
    if (!make_ || known_) return;
    // The maker is taken out of make_ before it runs, so it runs at most once, even when it gives
    // nothing.
    const std::shared_ptr<AudioClip> made = std::exchange(make_, nullptr)();
    if (!made) {
        missing_ = true;
    } else if (made->make_ && made->known_) {
        // The given clip knows its length but has not made its samples: take over both length and
        // maker, and leave the work to Prepare.
        known_ = made->known_;
        make_ = std::move(made->make_);
    } else {
        Take(made);
    }
}

void AudioClip::Prepare() const {
    Open();
    // Past this point the clip has a known length and a maker that has not run.
    if (!make_) return;
    if (const std::shared_ptr<AudioClip> made = std::exchange(make_, nullptr)()) Take(made);
    // Voices may already have been timed by known_, so the samples are made to fit it: 900 samples
    // for a known 1000 gain 100 zeros, and 1200 lose the last 200.
    samples_.resize(*known_, 0.f);
}

bool AudioClip::missing() const {
    Open();
    return missing_;
}

const std::vector<float>& AudioClip::samples() const {
    Prepare();
    return samples_;
}

size_t AudioClip::sampleCount() const {
    Open();
    return known_ ? *known_ : samples_.size();
}

std::optional<AudioClip::Wav> AudioClip::ReadWav(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
        Log::Warning("cannot read sound " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    // The file's rate is given as both source and target, so only the sample format and channel
    // count change here.
    std::optional<Wav> wav = Wav{Convert(data, length, format.format, format.channels, format.freq, format.freq), format.freq};
    SDL_FreeWAV(data);
    if (wav->samples.empty() && length > 0) {
        Log::Warning("cannot convert sound " + path);
        return std::nullopt;
    }
    return wav;
}

std::vector<float> AudioClip::ToMixerRate(const Wav& wav) {
    std::vector<float> samples =
        Convert(reinterpret_cast<const Uint8*>(wav.samples.data()),
                static_cast<Uint32>(wav.samples.size() * sizeof(float)), AUDIO_F32SYS, 1, wav.rate, kSampleRate);
    if (samples.empty() && !wav.samples.empty()) Log::Warning("cannot convert sound to the mixer's rate");
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    const std::optional<Wav> wav = ReadWav(path);
    if (!wav) return nullptr;
    std::vector<float> samples = ToMixerRate(*wav);
    if (samples.empty() && !wav->samples.empty()) return nullptr;
    // For "sfx/hit.wav" this leaves "hit.wav", then "hit". Without a slash, npos + 1 wraps to 0
    // and the whole path is kept.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return std::make_shared<AudioClip>(name.substr(0, name.find_last_of('.')), std::move(samples));
}

}  // namespace eng
