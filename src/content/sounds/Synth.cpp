/*
 * Mixes notes and filtered noise into a buffer of samples and levels the result. Add and AddNoise
 * each supply a generator, and Mix runs it sample by sample, shaping it with the note's envelope
 * and glide and summing it into the buffer. Finish works on a copy, so the raw mix stays as it
 * was.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace content {
namespace {

constexpr int rate = 22050;
constexpr float tau = 2 * engine::pi;

std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(seconds * rate);
}

/// The root mean square of the loudest tenth of a second, which is about how the ear judges a short sound.
float Loudness(const std::vector<float>& values) {
    const std::size_t window = SampleAt(0.1f);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A running sum: the newest square goes in and the one that has left the window of 2205
        // samples comes out, which avoids adding up the whole window for each sample.
        energy += values[i] * values[i] - (i >= window ? values[i - window] * values[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace

Synth::Synth(float seconds, bool loops) : samples_{rate, std::vector<float>(SampleAt(seconds))}, loops_(loops) {}

void Synth::Mix(const Note& note, const std::function<float(float pitch)>& next) {
    constexpr float decaysToSilence = 7;
    auto& values = samples_.values;
    const float fall = note.attack + note.hold;
    for (std::size_t i = 0, count = SampleAt(fall + note.decay * decaysToSilence); i < count; ++i) {
        const std::size_t at = SampleAt(note.start) + i;
        // A one-shot sound drops what runs past its end, while a loop goes on and wraps round
        // through the modulo below.
        if (!loops_ && at >= values.size()) return;
        const float time = static_cast<float>(i) / rate;
        // Rises in a straight line, holds, then falls exponentially. After seven decays about a
        // thousandth is left, so stopping there makes no click.
        const float envelope = time < fall ? std::min(time / note.attack, 1.0f) : std::exp((fall - time) / note.decay);
        const float pitch = note.endPitch > 0 ? engine::Lerp(note.pitch, note.endPitch, time / note.glide) : note.pitch;
        values[at % values.size()] += next(pitch) * envelope * note.level;
    }
}

Synth& Synth::Add(const Note& note, std::initializer_list<Partial> timbre) {
    double turns = 0;
    Mix(note, [&](float pitch) {
        // The phase is summed step by step instead of computed as pitch times time, so that it
        // stays continuous while the pitch glides.
        turns += pitch / rate;
        double value = 0;
        for (const Partial& partial : timbre) value += partial.level * std::sin(turns * partial.ratio * tau);
        return static_cast<float>(value);
    });
    return *this;
}

Synth& Synth::AddNoise(const Note& note, float sharpness) {
    // A new seed for each call keeps layered noises from being copies of one another.
    engine::RandomStream random(noiseSeed_++);
    float low = 0;
    float band = 0;
    // A state-variable filter, which stays stable up to about a sixth of the sample rate.
    Mix(note, [&](float pitch) {
        // The cap of 1 is reached at about 3500 Hz; noise pitched higher is filtered as if it were
        // there.
        const float tuning = std::min(tau * pitch / rate, 1.0f);
        low += tuning * band;
        band += tuning * (random.Range(-1.0f, 1.0f) - low - band / sharpness);
        // A higher or less sharp band lets through a different amount of noise, and this division
        // evens out the level.
        return band / std::sqrt(tuning * sharpness);
    });
    return *this;
}

engine::Samples Synth::Finish() const {
    constexpr float sharedLoudness = 0.2f;
    engine::Samples result = samples_;
    // The floor keeps a silent buffer from dividing by zero.
    const float gain = sharedLoudness / std::max(Loudness(result.values), 1e-6f);
    const auto fade = static_cast<float>(SampleAt(0.03f));
    // A one-shot sound fades over its last 661 samples and ends on exactly 0. A loop is left
    // unfaded, since a fade would be heard at each repeat.
    for (std::size_t left = result.values.size(); float& value : result.values) {
        // tanh rounds off the peaks that would otherwise clip.
        value = std::tanh(value * gain) * (loops_ ? 1 : std::min(static_cast<float>(--left) / fade, 1.0f));
    }
    return result;
}

}  // namespace content
