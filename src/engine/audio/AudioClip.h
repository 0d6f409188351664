#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A mono clip of float samples at the mixer's rate. A deferred clip makes
// its samples when first asked for them (a source prepares its clip when it
// first plays it, or when it is given one in a run that has sound), so a run
// with no sound only makes what it plays. A deferred clip of known length
// never makes them in a run with no sound: voices there only need to know
// when they end.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using Maker = std::function<std::shared_ptr<AudioClip>()>;

    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}
    // `make` gives the clip whose samples this one takes, or nullptr when
    // there is none. A clip it gives that is itself deferred with a known
    // length hands over its length, and its samples only when they are needed.
    AudioClip(std::string name, Maker make) : name_(std::move(name)), make_(std::move(make)) {}
    // A deferred clip `sampleCount` samples long; what `make` gives is cut or
    // padded with silence to that length (all silence when it gives nothing).
    AudioClip(std::string name, size_t sampleCount, Maker make)
        : name_(std::move(name)), make_(std::move(make)), known_(sampleCount) {}

    // The samples of a WAV file, mono, at the file's own rate.
    struct Wav {
        std::vector<float> samples;
        int rate = kSampleRate;
    };
    // Nothing (and a log line) when the file is missing or unreadable.
    static std::optional<Wav> ReadWav(const std::string& path);
    // A WAV's samples at the mixer's rate; empty (and a log line) when they cannot be converted.
    static std::vector<float> ToMixerRate(const Wav& wav);
    // Reads a WAV file and converts it to the mixer's format; nullptr (and a
    // log line) when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    const std::string& name() const { return name_; }
    // Makes a deferred clip's samples now (on the game's thread).
    void Prepare() const;
    // A deferred clip whose maker had nothing: it never sounds.
    bool missing() const;
    const std::vector<float>& samples() const;
    size_t sampleCount() const;
    float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }

private:
    // Runs the maker of a clip of unknown length (learning its length, or its samples).
    void Open() const;
    void Take(const std::shared_ptr<AudioClip>& made) const;

    std::string name_;
    mutable Maker make_;
    mutable std::vector<float> samples_;
    mutable std::optional<size_t> known_;
    mutable bool missing_ = false;
};

}  // namespace eng
