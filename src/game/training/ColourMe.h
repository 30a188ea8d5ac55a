#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The nine interface colours with which menus, clocks and training tint their buttons and texts. The scene sets them.
class ColourMe : public Component {
public:
    Color blueBright;
    Color blueDull;
    Color greenBright;
    Color greenMid;
    Color greenDull;
    Color yellowBright;
    Color yellowMid;
    Color grey;
    Color orangeMid;
};

}  // namespace Kestrane::sail
