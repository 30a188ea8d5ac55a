#pragma once

#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/hub/Sound.h"

namespace Kestrane::sail {

/// Plays the scene's sounds by their exact names. A scene has one; an unknown name only logs a warning.
class AudioManager : public Component {
public:
    static inline Handle<AudioManager> instance;
    static void ResetStatics() { instance = {}; }

    std::vector<Sound> sounds;

    void Awake() override;

    /// A sound that is playing is not restarted.
    void Play(std::string_view name);
    void Stop(std::string_view name);
    /// Starts the sound when it is silent, so this both starts and fades a loop. The volume is 0..1.
    void Volume(std::string_view name, float volume);

private:
    Sound* Find(std::string_view name);
    void AddSource(Sound& sound);
};

/// Plays a named sound, when the scene has sounds.
void PlaySound(std::string_view name);

}  // namespace Kestrane::sail
