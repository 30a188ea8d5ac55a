#pragma once

#include <string>
#include <vector>

namespace Kestrane::sail {

enum class ChatTopic { General, Boat, Wind, Sailor, Steer, Sail, Race, All };

/// The ready-made phrases of a topic, in the order of their buttons.
std::vector<std::string> ChatPhrases(ChatTopic topic, bool developerMode);

}  // namespace Kestrane::sail
