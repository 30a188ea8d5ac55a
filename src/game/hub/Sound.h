#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace Kestrane::sail {

/// One entry of the scene's list of named sounds.
struct Sound {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 0.5f;
    float pitch = 1;
    bool loop = false;
    Handle<engine::AudioSource> source;
};

}  // namespace Kestrane::sail
