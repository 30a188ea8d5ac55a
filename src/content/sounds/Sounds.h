#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace content {

struct SoundEntry {
    std::string_view name;
    engine::ClipPtr clip;
    float volume;
    bool loop;
};

/// The twelve synthesised sounds, by the names the game plays them under.
std::span<const SoundEntry> GameSounds();

/// The spoken form of content/sounds/speech/NAME.txt, which the build records.
engine::ClipPtr Speech(std::string_view name);
/// Its words.
std::string SpeechText(std::string_view name);

}  // namespace content
