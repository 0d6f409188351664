#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A mono clip of float samples at the mixer's rate. A deferred clip makes
// its samples when first asked for them (a source prepares its clip when it
// first plays it, or when it is given one in a run that has sound), so a run
// with no sound only makes what it plays.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using Maker = std::function<std::shared_ptr<AudioClip>()>;

    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}
    // `make` gives the clip whose samples this one takes, or nullptr when there is none.
    AudioClip(std::string name, Maker make) : name_(std::move(name)), make_(std::move(make)) {}

    // Reads a WAV file and converts it to the mixer's format; nullptr (and a
    // log line) when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    const std::string& name() const { return name_; }
    // Makes a deferred clip's samples now (on the game's thread).
    void Prepare() const;
    // A deferred clip whose maker had nothing: it never sounds.
    bool missing() const;
    const std::vector<float>& samples() const;
    size_t sampleCount() const { return samples().size(); }
    float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }

private:
    std::string name_;
    mutable Maker make_;
    mutable std::vector<float> samples_;
    mutable bool missing_ = false;
};

}  // namespace eng
