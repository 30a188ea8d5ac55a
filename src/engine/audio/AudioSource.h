#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip. It keeps time the same with or without a sound device.
class AudioSource final : public Component {
public:
    ClipPtr clip;
    float volume = 1;  ///< 0..1; may change while playing
    float pitch = 1;   ///< playing speed; 2 is an octave up
    bool loop = false;

    /// From the beginning.
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const;
    /// How often it has been started.
    int PlayCount() const { return playCount_; }

    void OnDisable() override { Stop(); }

private:
    bool playing_ = false;
    int playCount_ = 0;
    double endTime_ = 0;
};

}  // namespace engine
