#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace eng {

class AudioClip;
struct AudioVoice;

// Plays one clip through the mixer. Play starts from the beginning; a paused
// source keeps its place until UnPause; a source that is not looping stops by
// itself at the clip's end and its time returns to 0. Switching the object
// off stops the sound.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    bool loop() const;
    void SetLoop(bool loop);
    float volume() const;
    void SetVolume(float volume);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Sounding now: played and neither paused, stopped nor finished.
    bool isPlaying() const;
    bool isPaused() const;
    // The play position in seconds.
    float time() const;

    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> clip_;
    std::unique_ptr<AudioVoice> voice_;
};

}  // namespace eng
