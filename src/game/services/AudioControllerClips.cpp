#include "game/services/AudioControllerClips.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/ExecutablePath.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#ifndef BASELINE_VOICE_DIR
#define BASELINE_VOICE_DIR "voices"
#endif

namespace game {

using eng::AudioClip;
using eng::Synth;
using Wave = Synth::Wave;
using Clip = std::shared_ptr<AudioClip>;

namespace {

// Mastering: every effect and every umpire call peaks at -3 dBFS or below,
// the crowd sits some 6 dB under the umpire, and the menu music plays near
// -18 dBFS RMS, so the mix has headroom before the mixer's limiter.
constexpr float kEffectPeak = 0.7f;  // -3 dBFS
constexpr float kVoicePeak = 0.7f;
constexpr float kCrowdPeak = 0.45f;  // before its source's 0.8: about -9 dBFS
constexpr float kMusicPeak = 0.74f;  // before its source's 0.6: about -7 dBFS peak, -18 dBFS RMS

// The made sounds' lengths, known before they are made: a run with no
// sound plays each for its length and never makes its samples.
constexpr float kHitTennisSeconds = 0.18f;
constexpr float kTennisLandSeconds = 0.14f;
constexpr float kTennisCrapNetSeconds = 0.35f;
constexpr float kHitOutSeconds = 0.45f;
constexpr float kClampSeconds = 2.6f;
constexpr float kSurpriseSeconds = 1.3f;
constexpr float kWinOneGameSeconds = 0.9f;
constexpr float kWinGlandSeconds = 2.f;
constexpr float kTitleSeconds = 3.2f;
constexpr float kLoseGameSeconds = 0.9f;
constexpr float kButtonPressSeconds = 0.06f;
constexpr float kBackButtonSeconds = 0.1f;
constexpr float kCoinSeconds = 0.45f;
constexpr float kBuyPropsSeconds = 0.7f;
constexpr float kMusicBeat = 0.625f;
constexpr int kMusicBars = 12;
constexpr float kMainMenuSeconds = kMusicBars * 4 * kMusicBeat;

Clip Make(const char* name, std::vector<float> samples, float peak) {
    Synth::Normalize(samples, std::min(peak, kEffectPeak));
    return std::make_shared<AudioClip>(name, std::move(samples));
}

Synth::Envelope Env(float attack, float decay, float release = 0.01f) {
    return Synth::Envelope{attack, decay, release};
}

// A short melody: (midi note, start beat, beats) at `beat` seconds, each note a
// triangle with a sine an octave up for brightness.
struct Note {
    int midi;
    float start, length;
};
void AddMelody(std::vector<float>& out, std::initializer_list<Note> notes, float beat, float level) {
    for (const Note& n : notes) {
        float hz = Synth::NoteHz(n.midi), t = n.start * beat, d = n.length * beat;
        Synth::AddTone(out, t, d, hz, hz, level, Wave::Triangle, Env(0.01f, d * 0.8f, 0.05f));
        Synth::AddTone(out, t, d, 2.f * hz, 2.f * hz, level * 0.25f, Wave::Sine, Env(0.005f, d * 0.4f, 0.05f));
    }
}

}  // namespace

Clip AudioControllerClips::HitTennis() {
    auto s = Synth::Silence(kHitTennisSeconds);
    Synth::AddNoise(s, 0.f, 0.05f, 1.f, 3500.f, Env(0.0005f, 0.012f), 11);
    Synth::AddTone(s, 0.f, 0.16f, 520.f, 380.f, 0.7f, Wave::Sine, Env(0.001f, 0.03f));
    Synth::AddTone(s, 0.f, 0.12f, 190.f, 140.f, 0.5f, Wave::Sine, Env(0.001f, 0.035f));
    return Make("HitTennis", std::move(s), kEffectPeak);
}

Clip AudioControllerClips::TennisLand() {
    auto s = Synth::Silence(kTennisLandSeconds);
    Synth::AddNoise(s, 0.f, 0.04f, 0.6f, 1200.f, Env(0.0005f, 0.01f), 12);
    Synth::AddTone(s, 0.f, 0.12f, 240.f, 150.f, 0.8f, Wave::Sine, Env(0.001f, 0.025f));
    return Make("TennisLand", std::move(s), 0.6f);
}

Clip AudioControllerClips::TennisCrapNet() {
    auto s = Synth::Silence(kTennisCrapNetSeconds);
    Synth::AddNoise(s, 0.f, 0.3f, 0.8f, 900.f, Env(0.002f, 0.07f), 13);
    for (int i = 0; i < 4; ++i)
        Synth::AddTone(s, i * 0.035f, 0.08f, 310.f - i * 15.f, 280.f - i * 15.f, 0.4f / (i + 1), Wave::Triangle,
                       Env(0.001f, 0.02f));
    return Make("TennisCrapNet", std::move(s), 0.7f);
}

Clip AudioControllerClips::HitOut() {
    auto s = Synth::Silence(kHitOutSeconds);
    Synth::AddTone(s, 0.f, 0.2f, 660.f, 660.f, 0.5f, Wave::Square, Env(0.005f, 0.15f, 0.02f));
    Synth::AddTone(s, 0.2f, 0.25f, 440.f, 440.f, 0.5f, Wave::Square, Env(0.005f, 0.2f, 0.03f));
    return Make("HitOut", std::move(s), 0.45f);
}

Clip AudioControllerClips::Clamp() {
    // Applause: many single claps, thick at first and thinning out.
    const float length = kClampSeconds;
    auto s = Synth::Silence(length);
    uint32_t seed = 21;
    for (int i = 0; i < 260; ++i) {
        seed = seed * 1103515245u + 12345u;
        float u = static_cast<float>((seed >> 8) & 0xFFFF) / 65535.f;
        float t = length * 0.85f * u * u;
        float cutoff = 1500.f + 2500.f * static_cast<float>((seed >> 4) & 0xFF) / 255.f;
        Synth::AddNoise(s, t, 0.03f, 0.5f, cutoff, Env(0.001f, 0.008f), seed);
    }
    Synth::AddNoise(s, 0.f, length, 0.15f, 2000.f, Env(0.3f, 1.f, 0.6f), 22);
    return Make("Clamp", std::move(s), kCrowdPeak);
}

Clip AudioControllerClips::Surprise() {
    // The crowd's "ooh": many low voices gliding down together.
    auto s = Synth::Silence(kSurpriseSeconds);
    for (int i = 0; i < 9; ++i) {
        float hz = 170.f + 13.f * i;
        Synth::AddTone(s, 0.01f * i, 1.2f, hz * 1.08f, hz * 0.9f, 0.25f, Wave::Triangle, Env(0.25f, 0.6f, 0.3f));
    }
    Synth::AddNoise(s, 0.f, 1.2f, 0.25f, 500.f, Env(0.25f, 0.6f, 0.3f), 23);
    return Make("Surprise", std::move(s), kCrowdPeak);
}

Clip AudioControllerClips::WinOneGame() {
    auto s = Synth::Silence(kWinOneGameSeconds);
    AddMelody(s, {{72, 0, 1}, {76, 1, 1}, {79, 2, 2}}, 0.15f, 0.5f);
    return Make("WinOneGame", std::move(s), 0.6f);
}

Clip AudioControllerClips::WinGland() {
    auto s = Synth::Silence(kWinGlandSeconds);
    AddMelody(s, {{67, 0, 1}, {72, 1, 1}, {76, 2, 1}, {79, 3, 2}, {76, 5, 1}, {79, 6, 1}, {84, 7, 4}}, 0.15f, 0.5f);
    AddMelody(s, {{48, 7, 4}, {55, 7, 4}}, 0.15f, 0.3f);
    return Make("WinGland", std::move(s), 0.7f);
}

Clip AudioControllerClips::Title() {
    auto s = Synth::Silence(kTitleSeconds);
    AddMelody(
        s,
        {{72, 0, 1}, {72, 1, 1}, {72, 2, 1}, {72, 3, 3}, {68, 6, 3}, {70, 9, 3}, {72, 12, 2}, {70, 14, 1}, {72, 15, 6}},
        0.13f, 0.5f);
    AddMelody(s, {{48, 15, 6}, {55, 15, 6}, {60, 15, 6}}, 0.13f, 0.3f);
    return Make("Title", std::move(s), 0.7f);
}

Clip AudioControllerClips::LoseGame(int variant) {
    auto s = Synth::Silence(kLoseGameSeconds);
    if (variant == 1)
        AddMelody(s, {{67, 0, 1}, {63, 1, 1}, {60, 2, 2}}, 0.16f, 0.5f);
    else
        AddMelody(s, {{64, 0, 1.5f}, {59, 1.5f, 2.5f}}, 0.16f, 0.5f);
    return Make(variant == 1 ? "LoseGame_1" : "LoseGame_2", std::move(s), 0.5f);
}

Clip AudioControllerClips::ButtonPress() {
    auto s = Synth::Silence(kButtonPressSeconds);
    Synth::AddTone(s, 0.f, 0.05f, 1400.f, 1100.f, 0.6f, Wave::Sine, Env(0.001f, 0.012f));
    Synth::AddNoise(s, 0.f, 0.01f, 0.3f, 5000.f, Env(0.0005f, 0.003f), 31);
    return Make("ButtonPress", std::move(s), 0.5f);
}

Clip AudioControllerClips::BackButton() {
    auto s = Synth::Silence(kBackButtonSeconds);
    Synth::AddTone(s, 0.f, 0.09f, 900.f, 600.f, 0.6f, Wave::Sine, Env(0.001f, 0.025f));
    return Make("BackButton", std::move(s), 0.5f);
}

Clip AudioControllerClips::Coin() {
    auto s = Synth::Silence(kCoinSeconds);
    Synth::AddTone(s, 0.f, 0.08f, Synth::NoteHz(83), Synth::NoteHz(83), 0.5f, Wave::Square, Env(0.001f, 0.06f));
    Synth::AddTone(s, 0.08f, 0.35f, Synth::NoteHz(88), Synth::NoteHz(88), 0.5f, Wave::Square,
                   Env(0.001f, 0.12f, 0.05f));
    return Make("Coin", std::move(s), 0.45f);
}

Clip AudioControllerClips::BuyProps() {
    auto s = Synth::Silence(kBuyPropsSeconds);
    AddMelody(s, {{84, 0, 1}, {88, 1, 1}, {91, 2, 1}, {96, 3, 3}}, 0.07f, 0.5f);
    Synth::AddNoise(s, 0.f, 0.05f, 0.3f, 6000.f, Env(0.001f, 0.015f), 41);
    return Make("BuyProps", std::move(s), 0.55f);
}

Clip AudioControllerClips::MenuMusic() {
    // Twelve bars at 96 beats a minute make 30 s exactly, so the loop joins
    // without a seam: I-V-vi-IV in C, a bass, a soft pad and an arpeggio.
    constexpr float kBeat = kMusicBeat;
    constexpr int kBars = kMusicBars;
    auto s = Synth::Silence(kBars * 4 * kBeat);
    const int roots[4] = {48, 43, 45, 41};  // C G A F
    const int chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}};
    for (int bar = 0; bar < kBars; ++bar) {
        const int c = bar % 4;
        const float t0 = bar * 4 * kBeat;
        for (int beat = 0; beat < 4; beat += 2) {
            float hz = Synth::NoteHz(roots[c]);
            Synth::AddTone(s, t0 + beat * kBeat, 2 * kBeat, hz, hz, 0.5f, Wave::Sine, Env(0.01f, 0.6f, 0.08f));
        }
        for (int n : chords[c]) {
            float hz = Synth::NoteHz(n);
            Synth::AddTone(s, t0, 4 * kBeat, hz, hz, 0.08f, Wave::Triangle, Env(0.4f, 3.f, 0.3f));
        }
        for (int step = 0; step < 8; ++step) {
            int n = chords[c][step % 3] + (step >= 4 ? 12 : 0);
            float hz = Synth::NoteHz(n);
            Synth::AddTone(s, t0 + step * kBeat * 0.5f, kBeat * 0.5f, hz, hz, 0.18f, Wave::Triangle,
                           Env(0.005f, 0.15f, 0.03f));
        }
    }
    Synth::Normalize(s, kMusicPeak);  // the music's own level, past the effects' cap
    return std::make_shared<AudioClip>("MainMenu", std::move(s));
}

std::string AudioControllerClips::VoiceDirectory() {
    return (eng::ExecutablePath::Directory() / "../share/baseline/voices").lexically_normal().string();
}

Clip AudioControllerClips::LoadVoice(const std::string& member) {
    std::string path = VoiceDirectory() + "/" + member + ".wav";
    std::optional<AudioClip::Wav> raw = AudioClip::ReadWav(path);
    if (!raw) {
        eng::Log::Warning("umpire voice " + member + " missing (" + path + "); that call stays silent");
        return nullptr;
    }
    // The speech engine leaves a quarter second of silence at the end; cut it
    // so each call ends well before the next one starts, with a short fade.
    // The cut is found in the file's own samples, so a run with no sound
    // knows when the call ends without converting it to the mixer's rate.
    const std::vector<float>& source = raw->samples;
    size_t end = source.size();
    while (end > 0 && std::abs(source[end - 1]) < 0.01f) --end;
    end = std::min(source.size(), end + static_cast<size_t>(raw->rate / 50));
    const size_t length = end * AudioClip::kSampleRate / static_cast<size_t>(std::max(raw->rate, 1));
    auto wav = std::make_shared<const AudioClip::Wav>(std::move(*raw));
    return std::make_shared<AudioClip>(member, length, [member, wav, length]() -> Clip {
        std::vector<float> samples = AudioClip::ToMixerRate(*wav);
        samples.resize(length, 0.f);
        const size_t fade = std::min<size_t>(AudioClip::kSampleRate / 50, length);
        for (size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        Synth::Normalize(samples, kVoicePeak);  // the speech engine speaks up to full scale
        return std::make_shared<AudioClip>(member, std::move(samples));
    });
}

void AudioControllerClips::Register() {
    using Assets = eng::Assets<AudioClip>;
    struct Made {
        const char* name;
        Clip (*make)();
        float seconds;
    };
    const Made made[] = {
        {"HitTennis", &HitTennis, kHitTennisSeconds},       {"TennisLand", &TennisLand, kTennisLandSeconds},
        {"TennisCrapNet", &TennisCrapNet, kTennisCrapNetSeconds}, {"HitOut", &HitOut, kHitOutSeconds},
        {"Clamp", &Clamp, kClampSeconds},                   {"Surprise", &Surprise, kSurpriseSeconds},
        {"WinOneGame", &WinOneGame, kWinOneGameSeconds},    {"WinGland", &WinGland, kWinGlandSeconds},
        {"Title", &Title, kTitleSeconds},                   {"ButtonPress", &ButtonPress, kButtonPressSeconds},
        {"BackButton", &BackButton, kBackButtonSeconds},    {"Coin", &Coin, kCoinSeconds},
        {"BuyProps", &BuyProps, kBuyPropsSeconds},          {"MainMenu", &MenuMusic, kMainMenuSeconds},
        {"LoseGame_1", [] { return LoseGame(1); }, kLoseGameSeconds},
        {"LoseGame_2", [] { return LoseGame(2); }, kLoseGameSeconds},
    };
    // Each is made when a source first plays it in a run with no sound, or
    // as soon as a source is given it in one with sound.
    for (const Made& m : made)
        Assets::Register(PathOf(m.name), [name = std::string(m.name), make = m.make, seconds = m.seconds] {
            return std::make_shared<AudioClip>(name, Synth::SampleCount(seconds), make);
        });
    // A voice is read when a source is given it (the scene is being built),
    // knowing its length from then on; it is converted for the mixer only in
    // a run with sound.
    for (const char* member : {"Advatange", "All", "Deuce", "Double", "Fault", "Out", "Receiver", "Scores0", "Scores15",
                               "Scores30", "Scores40", "Server"})
        Assets::Register(PathOf(member), [m = std::string(member)] {
            Clip voice = LoadVoice(m);
            return voice ? voice : std::make_shared<AudioClip>(m, [] { return Clip{}; });
        });
}

}  // namespace game
