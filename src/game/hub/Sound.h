#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace Kestrane::sail {

/// One entry of the scene's list of named sounds.
struct Sound {
    std::string name;
    engine::ClipPtr clip;
    float volume = 0.5f;
    float pitch = 1;
    bool loop = false;
    Handle<engine::AudioSource> source;
};

}  // namespace Kestrane::sail
