#pragma once

#include <functional>
#include <initializer_list>

#include "engine/audio/AudioClip.h"

namespace content {

/// A short stretch of sound to which notes and noises are added. Times are seconds, and pitches hertz.
class Synth {
public:
    struct Note {
        float start = 0;
        float pitch;
        float endPitch = 0;  ///< glides there over `glide` seconds, when above 0
        float glide = 0.1f;
        float attack = 0.004f;
        float hold = 0;
        float decay = 0.2f;  ///< time to fall to about a third
        float level = 1;
    };
    /// An overtone, as a multiple of the pitch.
    struct Partial {
        float ratio, level;
    };

    /// In a loop, whatever runs past the end comes in again at the start, so the join cannot be heard.
    explicit Synth(float seconds, bool loops = false);

    Synth& Add(const Note& note, std::initializer_list<Partial> timbre = {{1, 1}});
    /// Noise in a band around the note's pitch; `sharpness` above 1 makes it ring.
    Synth& AddNoise(const Note& note, float sharpness = 1);

    /// Brought to the loudness that all the game's sounds share.
    engine::Samples Finish() const;

private:
    void Mix(const Note& note, const std::function<float(float pitch)>& next);

    engine::Samples samples_;
    bool loops_;
    std::uint64_t noiseSeed_ = 1;
};

}  // namespace content
