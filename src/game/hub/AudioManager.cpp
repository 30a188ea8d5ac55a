/*
 * Gives each listed sound its own audio source and drives that source by name. Awake claims the
 * shared instance and builds the sources, and PlaySound reaches them through that instance, doing
 * nothing while it is unset.
 */
#include "game/hub/AudioManager.h"

#include <algorithm>

namespace Kestrane::sail {

void AudioManager::Awake() {
    // A second manager destroys its own object and returns before adding sources, so the first
    // stays in charge.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    for (Sound& sound : sounds) AddSource(sound);
}

void AudioManager::AddSource(Sound& sound) {
    auto& source = Object().AddComponent<engine::AudioSource>();
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.pitch = sound.pitch;
    source.loop = sound.loop;
    sound.source = source;
}

Sound* AudioManager::Find(std::string_view name) {
    // With duplicate names the first entry wins.
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    if (found != sounds.end()) return &*found;
    Log::Warning("Sound: {} not found!", name);
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    Sound* sound = Find(name);
    if (!sound) return;
    // Play builds a missing source, whereas Volume only logs an error.
    if (!sound->source) AddSource(*sound);
    if (!sound->source->IsPlaying()) sound->source->Play();
}

void AudioManager::Stop(std::string_view name) {
    const Sound* sound = Find(name);
    if (sound && sound->source) sound->source->Stop();
}

void AudioManager::Volume(std::string_view name, float volume) {
    const Sound* sound = Find(name);
    if (!sound) return;
    if (!sound->source) {
        Log::Error("s.source is null");
        return;
    }
    // Even a volume of 0 starts a silent sound.
    if (!sound->source->IsPlaying()) sound->source->Play();
    sound->source->volume = volume;
}

void PlaySound(std::string_view name) {
    if (AudioManager::instance) AudioManager::instance->Play(name);
}

}  // namespace Kestrane::sail
