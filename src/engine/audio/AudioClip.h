#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// One channel of sound, each sample -1..1.
struct Samples {
    int rate = 44100;
    std::vector<float> values;

    double Seconds() const { return static_cast<double>(values.size()) / rate; }
};

/// A recording. Its samples are made or read when they are first needed, so an unplayed clip costs nothing.
class AudioClip {
public:
    explicit AudioClip(std::function<Samples()> make) : make_(std::move(make)) {}
    /// A WAV file of 16-bit mono sound. One that cannot be read is logged, and plays as silence.
    static std::shared_ptr<const AudioClip> FromWav(std::filesystem::path file);

    const Samples& GetSamples() const;

private:
    std::function<Samples()> make_;
    mutable std::optional<Samples> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
