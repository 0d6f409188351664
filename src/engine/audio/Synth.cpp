/*
 * Builds sound effects by adding tones and noise into a buffer of mono floats at the mixer's rate.
 * AddTone and AddNoise find the samples a note covers, then add a wave or filtered noise shaped by
 * an envelope. They add to what is there, so notes may overlap and the sum may pass 1. Normalize
 * therefore belongs after the last note. The buffer is never grown: what falls past its end is
 * cut.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace eng {

namespace {
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// The envelope's level sample by sample; the decay is a running product, not an exp per sample.
class Shape {
public:
    // Times become sample counts here. The lower bounds keep Next from dividing by zero when an
    // attack, decay or release is 0.
    Shape(const Synth::Envelope& e, float duration)
        : attackSamples_(std::max(1.f, e.attack * kRate)),
          decayFactor_(std::exp(-1.f / (std::max(e.decay, 1e-4f) * kRate))),
          releaseSamples_(std::max(1.f, e.release * kRate)),
          total_(duration * kRate) {}
    float Next() {
        // Rises in a straight line from 0, then falls exponentially, to about 37% once e.decay
        // seconds have passed. An attack of 0.01 s is 441 samples, so sample 220 is at about half
        // level.
        float level = n_ < attackSamples_ ? n_ / attackSamples_ : (decayed_ *= decayFactor_);
        float left = total_ - n_;
        // The release lies inside the duration, not after it, and scales whatever level the decay
        // has reached, so the note fades toward 0 at its end.
        if (left < releaseSamples_) level *= std::max(left, 0.f) / releaseSamples_;
        n_ += 1.f;
        return level;
    }

private:
    float attackSamples_, decayFactor_, releaseSamples_, total_;
    float n_ = 0.f;
    float decayed_ = 1.f;
};

// The span of samples a note covers inside the buffer.
bool Span(const std::vector<float>& buffer, float start, float duration, size_t& first, size_t& last) {
    // A start of 0.5 s and a duration of 0.25 s cover samples 22050 up to, but not including,
    // 33075. False means there is nothing to write.
    first = static_cast<size_t>(std::max(start, 0.f) * kRate);
    last = std::min(buffer.size(), static_cast<size_t>((start + duration) * kRate));
    return first < last;
}
}  // namespace

size_t Synth::SampleCount(float seconds) { return static_cast<size_t>(std::max(seconds, 0.f) * kRate); }

std::vector<float> Synth::Silence(float seconds) { return std::vector<float>(SampleCount(seconds), 0.f); }

namespace {
// One oscillator over a span; the wave is a template argument so that each
// loop is free of branches on it. Phase and its step move on by addition.
template <Synth::Wave W>
void AddWave(float* out, size_t count, float step, float stepChange, float level, Shape& shape) {
    // Phase counts cycles, not radians, and is wrapped below 1 so that it keeps its precision over
    // a long note.
    float phase = 0.f;
    for (size_t i = 0; i < count; ++i) {
        phase += step;
        step += stepChange;
        if (phase >= 1.f) phase -= std::floor(phase);
        float v;
        if constexpr (W == Synth::Wave::Sine)
            v = std::sin(2.f * std::numbers::pi_v<float> * phase);
        else if constexpr (W == Synth::Wave::Triangle)
            v = 4.f * std::abs(phase - 0.5f) - 1.f;
        else
            v = phase < 0.5f ? 0.6f : -0.6f;
        out[i] += v * level * shape.Next();
    }
}
}  // namespace

void Synth::AddTone(std::vector<float>& buffer, float start, float duration, float fromHz, float toHz, float level,
                    Wave wave, const Envelope& envelope) {
    size_t first, last;
    if (!Span(buffer, start, duration, first, last)) return;
    Shape shape(envelope, duration);
    const float step = fromHz / kRate;
    // The pitch glides evenly over the full duration, even if the buffer cuts the note short. From
    // 440 to 880 Hz in one second, the step grows from 440/44100 to 880/44100 in 44100 additions.
    const float stepChange = (toHz - fromHz) / kRate / std::max(duration * kRate, 1.f);
    float* out = buffer.data() + first;
    const size_t n = last - first;
    switch (wave) {
        case Wave::Sine:
            AddWave<Wave::Sine>(out, n, step, stepChange, level, shape);
            break;
        case Wave::Triangle:
            AddWave<Wave::Triangle>(out, n, step, stepChange, level, shape);
            break;
        case Wave::Square:
            AddWave<Wave::Square>(out, n, step, stepChange, level, shape);
            break;
    }
}

void Synth::AddNoise(std::vector<float>& buffer, float start, float duration, float level, float cutoffHz,
                     const Envelope& envelope, uint32_t seed) {
    size_t first, last;
    if (!Span(buffer, start, duration, first, last)) return;
    // The weight of a one-pole low-pass filter: the higher the cutoff, the nearer to 1 and the
    // more closely the output follows the raw noise.
    float alpha = 1.f - std::exp(-2.f * std::numbers::pi_v<float> * cutoffHz / kRate);
    float filtered = 0.f;
    // Seeds 0 and 1 give the same noise; a given seed repeats its noise exactly.
    uint32_t state = seed ? seed : 1u;
    Shape shape(envelope, duration);
    for (size_t i = first; i < last; ++i) {
        state = state * 1664525u + 1013904223u;
        // The low 8 bits are dropped, as they are the least random in this kind of generator. The
        // other 24 fit a float exactly and map to -1 up to just below 1.
        float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
        filtered += alpha * (white - filtered);
        buffer[i] += filtered * level * shape.Next();
    }
}

void Synth::Normalize(std::vector<float>& buffer, float peak) {
    float loudest = 0.f;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // A silent or empty buffer has no peak to scale by, and dividing by it would fill the buffer
    // with invalid values.
    if (loudest <= 0.f) return;
    float k = peak / loudest;
    for (float& s : buffer) s *= k;
}

// Note 69 is 440 Hz and 12 notes double the pitch, so 81 gives 880 Hz and 57 gives 220.
float Synth::NoteHz(int midiNote) { return 440.f * std::pow(2.f, (midiNote - 69) / 12.f); }

}  // namespace eng
