/*
 * Supplies sound samples on demand, from a WAV file or another maker function. FromWav only
 * remembers the path; the first GetSamples call runs the maker and keeps its result for later
 * calls.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <span>

#include "engine/core/Log.h"

namespace engine {
namespace {

Samples ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_LoadWAV(file.c_str(), &format, &bytes, &size);
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    // SDL leaves bytes null when loading fails. Every refusal returns no values at the default
    // rate, a clip of 0 seconds.
    if (!bytes || format.format != AUDIO_S16SYS || format.channels != 1 || format.freq <= 0) {
        Log::Warning("The sound {} cannot be read", file.string());
        return {};
    }
    Samples samples{.rate = format.freq};
    for (const Sint16 value : std::span(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16))) {
        // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
        samples.values.push_back(static_cast<float>(value) / 32768);
    }
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::filesystem::path file) {
    return std::make_shared<AudioClip>([file = std::move(file)] { return ReadWav(file); });
}

const Samples& AudioClip::GetSamples() const {
    // A failed read is kept as well, so it is neither tried nor logged again.
    if (!samples_) samples_ = make_();
    return *samples_;
}

}  // namespace engine
