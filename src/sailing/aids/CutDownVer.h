#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The heavy scenery that the cut-down version does without.
class CutDownVer : public Component {
public:
    ObjectHandle goBigShip;
    ObjectHandle go400Learning;
    ObjectHandle go400Mooring;
    ObjectHandle go400Tide;
    ObjectHandle goCanvasWorld;
    ObjectHandle goHarbour;

    void initCutDown();
};

}  // namespace Kestrane::sail
