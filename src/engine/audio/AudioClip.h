#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A mono clip of float samples at the mixer's rate.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

    // Reads a WAV file and converts it to the mixer's format; nullptr (and a
    // log line) when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t sampleCount() const { return samples_.size(); }
    float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace eng
