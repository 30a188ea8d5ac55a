#pragma once

#include "content/ui/Theme.h"
#include "game/training/ColourMe.h"

namespace content {

/// Hands the theme's nine colours to the game's code.
inline void FillPalette(ColourMe& palette) {
    palette.blueBright = theme::blueBright;
    palette.blueDull = theme::blueDull;
    palette.greenBright = theme::greenBright;
    palette.greenMid = theme::greenMid;
    palette.greenDull = theme::greenDull;
    palette.yellowBright = theme::yellowBright;
    palette.yellowMid = theme::yellowMid;
    palette.grey = theme::grey;
    palette.orangeMid = theme::orangeMid;
}

}  // namespace content
