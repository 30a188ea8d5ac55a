#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

struct Mix_Chunk;

namespace engine {

/// Makes the scene's audio sources heard. Without it, or without a sound device, the game runs silently.
class Speakers final : public System {
public:
    Speakers();
    ~Speakers() override;

    bool HasDevice() const { return !channels_.empty(); }
    void Run(Phase phase) override;

private:
    struct Channel {
        Handle<AudioSource> source;
        int playCount = 0;
    };
    /// A clip at one pitch, in the device's format.
    struct Recording;

    void Sound(AudioSource& source);
    Mix_Chunk* Prepare(const AudioSource& source);

    std::vector<Channel> channels_;
    std::map<std::pair<ClipPtr, float>, std::unique_ptr<Recording>> recordings_;
};

}  // namespace engine
