/*
 * Creates the AudioManager object and fills its sound list from GameSounds, in table order, with
 * each entry's name, clip, volume and loop flag.
 */
#include "content/sounds/SceneSounds.h"

#include "content/sounds/Sounds.h"
#include "game/hub/AudioManager.h"

namespace content {

AudioManager& BuildSceneSounds() {
    auto& manager = GameObject::Create("AudioManager").AddComponent<AudioManager>();
    for (const SoundEntry& entry : GameSounds()) {
        Sound& sound = manager.sounds.emplace_back();
        sound.name = entry.name;
        sound.clip = entry.clip;
        sound.volume = entry.volume;
        sound.loop = entry.loop;
    }
    return manager;
}

}  // namespace content
