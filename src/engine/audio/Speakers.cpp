/*
 * Matches the mixer's channels to the audio sources once a frame, in the Finish phase. Run first
 * fades out channels whose source has stopped or gone, then passes each playing source to Sound,
 * which finds a channel and starts it if this play is not yet sounding. Prepare resamples a clip
 * once for each pitch and keeps the result. An empty channel list means that there is no device.
 */
#include "engine/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int deviceRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 16;
/// Long enough to take the click out of a stop.
constexpr int fadeMilliseconds = 30;

std::vector<Sint16> Resample(const Samples& samples, float pitch) {
    const auto& values = samples.values;
    // How far to move through the clip for each device sample: 22050 Hz at pitch 1 gives 0.5, so
    // twice as many samples come out.
    const double stride = static_cast<double>(pitch) * samples.rate / deviceRate;
    std::vector<Sint16> result(static_cast<std::size_t>(static_cast<double>(values.size()) / stride));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double at = static_cast<double>(i) * stride;
        const auto whole = static_cast<std::size_t>(at);
        const auto between = static_cast<float>(at - static_cast<double>(whole));
        // The last value blends into the first, which keeps a loop free of a jump.
        const float value = Lerp(values[whole], values[(whole + 1) % values.size()], between);
        result[i] = static_cast<Sint16>(Clamp(value, -1, 1) * 32767);
    }
    return result;
}

}  // namespace

// The chunk points into samples, so the vector must not change once the chunk is set.
struct Speakers::Recording {
    std::vector<Sint16> samples;
    Mix_Chunk chunk{};
};

Speakers::Speakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(deviceRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) != 0) {
        Log::Info("No sound device, so the game runs silently");
        return;
    }
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(channelCount)));
}

Speakers::~Speakers() {
    // Closing the mixer ends playback before the members, and with them the buffers it reads, are
    // destroyed.
    if (HasDevice()) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Run(Phase phase) {
    if (phase != Phase::Finish || !HasDevice()) return;
    for (int number = 0; Channel & channel : channels_) {
        const bool silenced = !channel.source || !channel.source->IsPlaying();
        // A play count of 0 marks an unused channel, since Play counts up before a source can be
        // playing.
        if (channel.playCount != 0 && silenced) {
            Mix_FadeOutChannel(number, fadeMilliseconds);
            channel = {};
        }
        ++number;
    }
    ForEachComponent<AudioSource>([this](AudioSource& source) {
        if (source.IsPlaying()) Sound(source);
    });
}

void Speakers::Sound(AudioSource& source) {
    const auto own = std::find_if(channels_.begin(), channels_.end(),
                                  [&](const Channel& channel) { return channel.source.Get() == &source; });
    // With all channels busy the number is -1. The source stays silent but keeps time, and the
    // next frame tries again if it is still playing.
    const int number = own != channels_.end() ? static_cast<int>(own - channels_.begin()) : Mix_GroupAvailable(-1);
    if (number < 0) return;

    // Set before the early return below, so that a volume change reaches a sound already playing.
    Mix_Volume(number, RoundToInt(Clamp01(source.volume) * MIX_MAX_VOLUME));
    Channel& channel = channels_[static_cast<std::size_t>(number)];
    if (own != channels_.end() && channel.playCount == source.PlayCount()) return;
    // Without this the earlier source would still count as playing but own no channel, and would
    // be started a second time.
    if (channel.source && own == channels_.end()) channel.source->Stop();  // it ran out a moment early
    channel = {source, source.PlayCount()};
    Mix_PlayChannel(number, Prepare(source), source.loop ? -1 : 0);
}

Mix_Chunk* Speakers::Prepare(const AudioSource& source) {
    // The key shares ownership of the clip, so its address cannot pass to another clip while the
    // recording exists.
    auto& recording = recordings_[{source.clip, source.pitch}];
    if (!recording) {
        recording = std::make_unique<Recording>();
        recording->samples = Resample(source.clip->GetSamples(), source.pitch);
        recording->chunk = {.abuf = reinterpret_cast<Uint8*>(recording->samples.data()),
                            .alen = static_cast<Uint32>(recording->samples.size() * sizeof(Sint16)),
                            .volume = MIX_MAX_VOLUME};
    }
    return &recording->chunk;
}

}  // namespace engine
