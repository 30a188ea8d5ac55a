#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

class NetUpOccassional : public Component {
public:
    ObjectHandle windShadowGraphics;

    void ShowWindShadow(bool show);
    bool WindShadowShown() const;
};

}  // namespace Kestrane::sail
