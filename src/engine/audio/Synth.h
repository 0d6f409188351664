#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Small building blocks for sounds made by code, all at the mixer's rate and
// all deterministic: tones with a pitch glide, filtered noise, envelopes.
class Synth {
public:
    enum class Wave { Sine, Triangle, Square };

    struct Envelope {
        float attack = 0.005f;  // seconds to full level
        float decay = 0.2f;     // seconds for the level to fall by e after the attack
        float release = 0.01f;  // seconds of fade at the very end of the note
    };

    static std::vector<float> Silence(float seconds);
    // The samples in `seconds` (as many as Silence makes).
    static size_t SampleCount(float seconds);
    // Adds a note from `start` for `duration` seconds whose pitch glides from
    // `fromHz` to `toHz`.
    static void AddTone(std::vector<float>& buffer, float start, float duration, float fromHz, float toHz, float level,
                        Wave wave, const Envelope& envelope);
    // Adds white noise through a one-pole low-pass of `cutoffHz`.
    static void AddNoise(std::vector<float>& buffer, float start, float duration, float level, float cutoffHz,
                         const Envelope& envelope, uint32_t seed);
    // Scales the buffer so that its loudest sample is `peak`.
    static void Normalize(std::vector<float>& buffer, float peak);
    static float NoteHz(int midiNote);
};

}  // namespace eng
