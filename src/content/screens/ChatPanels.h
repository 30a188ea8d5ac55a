#pragma once

#include "content/scenes/SailingScene.h"

namespace content {

/// The chat button in the top bar, the text input, and the lists of topics, phrases and nicknames.
void BuildChatPanels(const SailingContext& scene);

}  // namespace content
