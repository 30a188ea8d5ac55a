#pragma once

#include "engine/ui/Picture.h"

namespace content {

/// The game's name, whose last letter is a boat under sail. White, with a shadow for use straight over the sky.
engine::ui::PictureRef Wordmark();

}  // namespace content
