#pragma once

namespace Kestrane::sail {
class AudioManager;
}

namespace content {

/// The scene's "AudioManager" with the twelve game sounds. A scene's spoken help is appended to its list.
Kestrane::sail::AudioManager& BuildSceneSounds();

}  // namespace content
