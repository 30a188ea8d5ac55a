#pragma once

#include "engine/ui/Picture.h"

namespace content {

/// The game's name, whose last letter is a boat under sail. It is outlined, so that it reads over sky and cloud.
engine::ui::PictureRef Wordmark(bool withMotto);

}  // namespace content
